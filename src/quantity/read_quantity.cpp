#include "quantity/read_quantity.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/text.h"
#include "quantity/parse_number.h"

int InputPrefixExponent(char letter) {
  for (const Prefix& prefix : kPrefixes) {
    const bool case_matters = prefix.letter == 'm' || prefix.letter == 'M';
    if (case_matters ? letter == prefix.letter : SameIgnoringCase(letter, prefix.letter)) {
      return prefix.exponent;
    }
  }
  return 0;
}

Quantity ReadQuantity(Console& console, std::string_view label) {
  std::string line;
  return ReadQuantity(console, label, line);
}

Quantity ReadQuantity(Console& console, std::string_view label, std::string& line) {
  // The prompt is put together on the stack, where every label fits: a read allocates nothing.
  std::string long_prompt;
  std::array<char, 64> room;
  std::string_view prompt;
  if (label.size() < room.size()) {
    std::copy(label.begin(), label.end(), room.begin());
    room[label.size()] = ':';
    prompt = std::string_view(room.data(), label.size() + 1);
  } else {
    long_prompt = std::string(label) + ':';
    prompt = long_prompt;
  }
  console.ReadLine(prompt, line, ReadKind::kQuantity);

  std::string_view text = Trim(line);
  int k = 0;
  if (!text.empty()) {
    k = InputPrefixExponent(text.back());
    if (k != 0) text = Trim(text.substr(0, text.size() - 1));
  }
  Quantity number = 0;
  if (!ParseDecimal(text, console.numbers().decimal_separator, number)) return 0;
  const Quantity scaled = number * PowerOfTen(k);
  // A product beyond the 80-bit range is no quantity: it reads as blank like any other text
  // that does not convert.
  return IsFinite(scaled) ? scaled : 0;
}
