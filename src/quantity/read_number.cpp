#include "quantity/read_number.h"

#include "quantity/parse_number.h"

bool ReadNumber(Console& console, std::string_view prompt, Quantity& value) {
  std::string line;
  return ReadNumber(console, prompt, value, line);
}

bool ReadNumber(Console& console, std::string_view prompt, Quantity& value, std::string& line) {
  console.ReadLine(prompt, line);
  return ParseDecimal(line, console.numbers().decimal_separator, value);
}
