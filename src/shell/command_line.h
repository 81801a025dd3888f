#pragma once

#include <string_view>

#include "console/console.h"
#include "shell/registry.h"

/// The prompt of the command line, where command words are typed.
inline constexpr std::string_view kCommandPrompt = "Tarvex>";

/// The position of the last entry, in alphabetical order, whose threshold the line's score
/// reaches; -1 when none does.
int SelectCommand(const TCommandList& commands, std::string_view line);

/// SelectCommand's choice from every entry's score, for a line that is not a word typed exactly.
int SelectCommandByScore(const TCommandList& commands, std::string_view line);

/// The position of the entry whose word the line is, ASCII case aside, with nothing but
/// characters of code 32 or less after it (which match no letter of any word); -1 for any other
/// line.
int FindTypedWord(const TCommandList& commands, std::string_view line);

/// One prompt cycle: prompt, read, EXIT test, select, run. False when the session is over: the
/// line was EXIT, or the input has ended. A read that the user abandons (InputInterrupted) ends
/// the cycle, and with it the command under way.
bool RunCommandLine(Console& console);
