// Quantity text in, quantity text out: the number syntax, entry with prefix letters, and both
// number formats. The digits of the exact integer conversion are checked against glibc's.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz_target.h"
#include "quantity/decimal_digits.h"
#include "quantity/number_format.h"
#include "quantity/parse_number.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
  }
}

void CheckDigitsAgainstPrintf(Quantity value) {
  if (!std::isfinite(value) || value == 0) return;
  const DecimalDigits digits = SignificantDigits(std::fabs(value));
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.17Le", std::fabs(value));
  char actual[64];
  std::snprintf(actual, sizeof actual, "%c.%.17se%+03d", digits.digits[0], digits.digits + 1,
                digits.exponent);
  Check(std::strcmp(expected, actual) == 0, "18 significant digits agree with printf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const NumberSettings numbers[] = {{'.', ',', ':'}, {',', '.', ':'}, {'.', '\0', ':'}};
  for (const NumberSettings& settings : numbers) {
    Quantity value = 1;
    const bool converted = ParseDecimal(text, settings.decimal_separator, value);
    Check(std::isfinite(value), "a parsed number is finite");
    Check(converted || value == 0, "a failed parse leaves 0");
    Check(FormatThreeDecimals(value, settings).size() < kMaxNumberText, "the text fits");
    FormatGeneral(value, settings);
    CheckDigitsAgainstPrintf(value);

    std::istringstream in{std::string(text)};
    std::ostringstream out;
    Console console(in, out, settings);
    Quantity quantity = 1;
    const bool blank = ReadQuantity(console, "Q", quantity);
    Check(std::isfinite(quantity) && blank == (quantity == 0), "a read quantity is finite");
    ShowQuantity(console, "Q", quantity);
  }
  // The raw bytes as an 80-bit value reach every corner of the format.
  if (size >= 10) {
    Quantity raw = 0;
    std::memcpy(&raw, data, 10);
    CheckDigitsAgainstPrintf(raw);
    Check(FormatThreeDecimals(raw, numbers[0]).size() < kMaxNumberText, "the text fits");
    FormatGeneral(raw, numbers[1]);
  }
  return 0;
}
