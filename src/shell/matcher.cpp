#include "shell/matcher.h"

#include <cstdint>

#include "console/text.h"
#include "console/utf16.h"

Quantity MatchPercent(std::string_view line, std::string_view word) {
  Utf16Units units(line);
  unsigned count = 0;
  uint16_t unit = 0;
  for (char expected : word) {
    if (!units.Next(unit)) break;
    if (unit < 0x80 && ToLowerAscii(static_cast<char>(unit)) == ToLowerAscii(expected)) ++count;
  }
  const Quantity share = static_cast<Quantity>(count) / static_cast<Quantity>(word.size());
  return share * 100;
}
