#include "console/line_editor.h"

// Built without a line editor: every read is a plain line read.
std::unique_ptr<LineSource> OpenLineEditor(std::vector<std::string>) { return nullptr; }
