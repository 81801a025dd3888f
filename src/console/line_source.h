#pragma once

#include <exception>
#include <string>
#include <string_view>

/// How a line source's read ended.
enum class ReadStatus {
  kLine,         ///< a line was read
  kEnd,          ///< the input has ended
  kInterrupted,  ///< the user abandoned the read (Ctrl-C on a terminal)
  kFailed,       ///< the read failed (the terminal went away): the session cannot go on
};

/// Which answer a line is, as its caller says. A terminal gives one key a meaning that depends on
/// it: Ctrl-D on an empty line (Ctrl-Z then Enter on a Windows console) ends the input at a
/// command line, and answers blank at any other read; Tab completes only a command word. The page
/// also offers the keys that fit the answer (the prefix letters for a quantity).
enum class ReadKind {
  kCommand,     ///< a command line
  kQuantity,    ///< a decimal number, with a prefix letter where the answer takes one ("4.7k")
  kInteger,     ///< a whole number
  kColorCode,   ///< a resistor's colour code, one key per band
  kChoice,      ///< one letter out of a few (y, n, f or x)
  kFileNumber,  ///< the number of a file in a list
  kAnswer,      ///< any other answer
};

/// The kind's name as the web page is told it: "command", "quantity", "integer", "color-code",
/// "choice", "file-number" or "answer".
constexpr std::string_view ReadKindName(ReadKind kind) {
  switch (kind) {
    case ReadKind::kCommand:
      return "command";
    case ReadKind::kQuantity:
      return "quantity";
    case ReadKind::kInteger:
      return "integer";
    case ReadKind::kColorCode:
      return "color-code";
    case ReadKind::kChoice:
      return "choice";
    case ReadKind::kFileNumber:
      return "file-number";
    case ReadKind::kAnswer:
      break;
  }
  return "answer";
}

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
