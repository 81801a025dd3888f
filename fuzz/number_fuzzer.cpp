// Quantity text in, quantity text out: the number syntax, entry with prefix letters, and both
// number formats. The digits of the integer fast path are checked against the program's exact
// conversion, which serves every finite value, and the three decimals written from one integer
// against those written from the 18 digits.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz_target.h"
#include "quantity/decimal_conversion.h"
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

void CheckDigitsAgainstConversion(Quantity value) {
  if (!IsFinite(value) || value == 0) return;
  const DecimalDigits digits = SignificantDigits(Abs(value));
  char expected[DecimalDigits::kCount];
  const int exponent = ExtendedDecimalDigits(BitsOf(Abs(value)), DecimalDigits::kCount, expected);
  Check(std::memcmp(expected, digits.digits, sizeof expected) == 0 && exponent == digits.exponent,
        "18 significant digits agree with the general conversion");
}

void CheckThreeDecimalsAgainstDigits(Quantity value, const NumberSettings& settings) {
  if (!IsFinite(value)) return;
  char text[kMaxNumberText];
  const size_t length =
      FormatThreeDecimals(SignBit(value), SignificantDigits(Abs(value)), settings, text);
  Check(FormatThreeDecimals(value, settings) == std::string_view(text, length),
        "the three decimals agree with those of the 18 digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const NumberSettings numbers[] = {{'.', ',', ':'}, {',', '.', ':'}, {'.', '\0', ':'}};
  for (const NumberSettings& settings : numbers) {
    Quantity value = 1;
    const bool converted = ParseDecimal(text, settings.decimal_separator, value);
    Check(IsFinite(value), "a parsed number is finite");
    Check(converted || value == 0, "a failed parse leaves 0");
    Check(FormatThreeDecimals(value, settings).size() < kMaxNumberText, "the text fits");
    FormatGeneral(value, settings);
    CheckDigitsAgainstConversion(value);
    CheckThreeDecimalsAgainstDigits(value, settings);

    std::istringstream in{std::string(text)};
    std::ostringstream out;
    Console console(in, out, settings);
    const Quantity quantity = ReadQuantity(console, "Q");
    Check(IsFinite(quantity), "a read quantity is finite");
    ShowQuantity(console, "Q", quantity);
  }
  // The raw bytes as an 80-bit value reach every corner of the format.
  if (size >= kExtendedBytes) {
    const Quantity raw = QuantityFromBits(BitsFromBytes(data));
    CheckDigitsAgainstConversion(raw);
    CheckThreeDecimalsAgainstDigits(raw, numbers[0]);
    Check(FormatThreeDecimals(raw, numbers[0]).size() < kMaxNumberText, "the text fits");
    FormatGeneral(raw, numbers[1]);
  }
  return 0;
}
