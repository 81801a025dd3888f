#pragma once

#include <array>
#include <cstddef>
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
/// also offers the keys that fit the answer (the prefix letters for a quantity, none for a number).
enum class ReadKind {
  kCommand,     ///< a command line
  kQuantity,    ///< a decimal number, with a prefix letter where the answer takes one ("4.7k")
  kNumber,      ///< a plain decimal number, never with a prefix letter ("20" mA, "2.5" V)
  kInteger,     ///< a whole number
  kColorCode,   ///< a resistor's colour code, one key per band
  kChoice,      ///< one letter out of a few (y, n, f or x)
  kFileNumber,  ///< the number of a file in a list
  kAnswer,      ///< any other answer
};

/// Every kind's name as the web page is told it, in the order of ReadKind: the one list of them,
/// which the page receives at the start (PageSetContract).
inline constexpr std::array<std::string_view, 8> kReadKindNames = {
    "command", "quantity", "number", "integer", "color-code", "choice", "file-number", "answer",
};
static_assert(kReadKindNames.size() == static_cast<std::size_t>(ReadKind::kAnswer) + 1,
              "one name for each kind");

/// The kind's name as the web page is told it.
constexpr std::string_view ReadKindName(ReadKind kind) {
  return kReadKindNames[static_cast<std::size_t>(kind)];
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
