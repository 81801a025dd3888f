#pragma once

#include <exception>
#include <string>
#include <string_view>

/// How a line source's read ended.
enum class ReadStatus {
  kLine,         ///< a line was read
  kEnd,          ///< the input has ended
  kInterrupted,  ///< the user abandoned the read (Ctrl-C on a terminal)
};

/// Which read a line is for, as its caller says. A terminal gives one key a meaning that depends
/// on it: Ctrl-D on an empty line (Ctrl-Z then Enter on a Windows console).
enum class ReadKind {
  kCommand,  ///< a command line: that key ends the input, and Tab completes a command word
  kAnswer,   ///< an answer to a question inside a command: that key answers blank
};

/// Where a console takes its lines from instead of its input stream: a line editor on a
/// terminal. The source shows the whole prompt itself.
class LineSource {
 public:
  virtual ~LineSource() = default;

  /// Shows the prompt and reads one line without its line end.
  virtual ReadStatus ReadLine(std::string_view prompt, std::string& line, ReadKind kind) = 0;
};

/// Thrown by Console::ReadLine when the user abandons a read. The prompt loop catches it, so the
/// command under way unwinds and the next prompt follows.
class InputInterrupted : public std::exception {
 public:
  const char* what() const noexcept override { return "input interrupted"; }
};
