/*
 * Prompts for a line and parses it whole. An empty line gives nothing, while a typed 0 gives the
 * value 0.
 */
#include "quantity/read_number.h"

#include "quantity/parse_number.h"

std::optional<Quantity> ReadNumber(Console& console, std::string_view prompt) {
  std::string line;
  return ReadNumber(console, prompt, line, ReadKind::kNumber);
}

std::optional<Quantity> ReadNumber(Console& console, std::string_view prompt, std::string& line,
                                   ReadKind kind) {
  console.ReadLine(prompt, line, kind);
  Quantity value = 0;
  // The separator comes from the console's own number settings.
  if (!ParseDecimal(line, console.numbers().decimal_separator, value)) return std::nullopt;
  return value;
}
