#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "console/line_buffer.h"
#include "console/line_source.h"
#include "console/text_output.h"

// A console's text over C++ streams, as the native programs and the tests use them. The web
// page's program has none of them: it writes to the page and reads from it.

/// Writes to an output stream, straight into its buffer. A write that fails marks the stream bad
/// and throws (StreamFailure where the buffer gives no reason of its own); the failure stays with
/// the stream, for every StreamOutput on it, and what is written to it from then on is lost.
class StreamOutput final : public TextOutput {
 public:
  explicit StreamOutput(std::ostream& out) : out_(out) {}

  void Write(std::string_view text) override;
  void Flush() override { out_.flush(); }
  bool failed() const override { return out_.bad(); }

 private:
  std::ostream& out_;
};

/// Reads lines from an input stream, writing each prompt to the output stream, which it flushes
/// when the read would wait. Only LF and CR LF end a line; the kind of answer changes nothing.
/// Where the input's buffer is a LineBuffer (standard input), the lines come from it whole.
class StreamLines final : public LineSource {
 public:
  StreamLines(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) override;

 private:
  /// The input's buffer as a LineBuffer, or null; looked up again when the buffer changes.
  LineBuffer* Lines();

  std::istream& in_;
  std::ostream& out_;
  std::streambuf* seen_buffer_ = nullptr;
  LineBuffer* lines_ = nullptr;
};
