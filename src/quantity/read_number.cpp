#include "quantity/read_number.h"

#include "quantity/parse_number.h"

std::optional<Quantity> ReadNumber(Console& console, std::string_view prompt) {
  std::string line;
  // No prefix letter, but a decimal number: the keys of a quantity suit it.
  return ReadNumber(console, prompt, line, ReadKind::kQuantity);
}

std::optional<Quantity> ReadNumber(Console& console, std::string_view prompt, std::string& line,
                                   ReadKind kind) {
  console.ReadLine(prompt, line, kind);
  Quantity value = 0;
  if (!ParseDecimal(line, console.numbers().decimal_separator, value)) return std::nullopt;
  return value;
}
