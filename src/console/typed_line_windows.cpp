/*
 * Strips the line end, then tells a Ctrl-Z line from text.
 */
#include "console/typed_line_windows.h"

#include "console/utf16.h"

TypedLine InterpretTypedLine(std::u16string_view units, ReadKind kind) {
  // LF goes first, as the CR stands before it.
  if (units.ends_with(u"\n")) units.remove_suffix(1);
  if (units.ends_with(u"\r")) units.remove_suffix(1);
  if (units.starts_with(u'\x1A')) {
    return {kind == ReadKind::kCommand ? ReadStatus::kEnd : ReadStatus::kLine, std::string()};
  }
  return {ReadStatus::kLine, ToUtf8(units)};
}
