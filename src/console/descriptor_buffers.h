#pragma once

#include <array>
#include <streambuf>

#include "console/line_buffer.h"

/// Stream buffers over the process's standard input and output descriptors. A failed read or
/// write throws StreamFailure with the system's reason, so that it cannot pass for the end of the
/// input; a stream on them needs exceptions(badbit) for the throw to get through (Console sets it).

/// Reads standard input in blocks. A read takes what the descriptor has (a line from a terminal
/// or a pipe) instead of waiting for a whole block; a console's StreamLines takes whole lines
/// from the block (LineBuffer).
class StandardInputBuffer final : public LineBuffer {
 public:
  explicit StandardInputBuffer(int descriptor = 0) : descriptor_(descriptor) {}

 protected:
  int_type underflow() override;

 private:
  int descriptor_;
  std::array<char, 1 << 16> buffer_{};
};

/// Collects output and writes it in blocks, and on flush. Nothing is written by the destructor:
/// whoever owns it flushes, where a failure can still be reported.
class StandardOutputBuffer : public std::streambuf {
 public:
  explicit StandardOutputBuffer(int descriptor = 1);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  void WriteBuffered();

  int descriptor_;
  std::array<char, 1 << 16> buffer_{};
};
