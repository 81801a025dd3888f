#pragma once

#include <string_view>

#include "console/console.h"
#include "shell/registry.h"

/// The position of the last entry, in alphabetical order, whose threshold the line's score
/// reaches; -1 when none does.
int SelectCommand(const TCommandList& commands, std::string_view line);

/// One prompt cycle: prompt, read, EXIT test, select, run. False when the session is over: the
/// line was EXIT, or the input has ended.
bool RunCommandLine(Console& console);
