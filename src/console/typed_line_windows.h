#pragma once

#include <string>
#include <string_view>

#include "console/line_source.h"

/// What one line read from a Windows console means. The console gives UTF-16 text ending in
/// CR LF; Ctrl-Z then Enter (a line that starts with U+001A) is what Ctrl-D on an empty line is
/// on a Unix terminal: the end of the input on a command line, a blank answer elsewhere.
struct TypedLine {
  ReadStatus status;
  std::string text;  ///< UTF-8, without the line end
};
TypedLine InterpretTypedLine(std::u16string_view units, ReadKind kind);
