#pragma once

#include <streambuf>
#include <string>

/// How LineBuffer::ReadLine ended.
enum class LineRead {
  kLine,      ///< a line and its line end
  kLastLine,  ///< a last line without a line end: the input ended after it
  kEnd,       ///< the input had ended: nothing was left
};

/// A stream buffer that hands out whole lines: it finds the line end in its get area with one
/// memchr instead of taking the characters one by one through a stream. StreamLines reads a
/// stream through it where the stream's buffer is one (standard input); a derived buffer fills
/// its get area in underflow as any stream buffer does.
class LineBuffer : public std::streambuf {
 public:
  /// Reads the next line without its line end into `line` (empty at the end). Only LF and CR LF
  /// end a line: a CR that the input ends on is part of the last line. Whatever underflow throws
  /// (a failed read) leaves here.
  LineRead ReadLine(std::string& line);
};
