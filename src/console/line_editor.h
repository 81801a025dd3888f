#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/line_source.h"

/// A line editor on the process's terminal, or null when standard input or standard output is
/// not a terminal, or when the program was built without one. It keeps a history of this
/// session's lines in memory. On a command line (ReadKind::kCommand) the tab key completes `words`
/// and Ctrl-D on an empty line ends the input; on an answer Ctrl-D on an empty line answers
/// blank. Ctrl-C
/// abandons the read (ReadStatus::kInterrupted) instead of ending the process. On a Windows
/// console the console's own line editing and history serve, and Ctrl-Z then Enter stands for
/// Ctrl-D on an empty line.
std::unique_ptr<LineSource> OpenLineEditor(std::vector<std::string> words);
