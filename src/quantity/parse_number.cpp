#include "quantity/parse_number.h"

#include <cstdint>
#include <optional>

#include "quantity/decimal_conversion.h"

namespace {

/// The number where its significant digits fit in 64 bits (19 of them) and the power of ten of
/// its exponent is exact: one product or quotient of exact values in the quantity's arithmetic,
/// rounded once, so the nearest value as DecimalToExtended gives it, and the common answer's
/// cheap way there (the x87 unit's own instruction natively). Nothing for any other number.
std::optional<Quantity> QuickDecimal(const DecimalText& number) {
  uint64_t significand = 0;
  int significant_digits = 0;
  for (const std::string_view digits : {number.integer_digits, number.fraction_digits}) {
    for (const char digit : digits) {
      significand = significand * 10 + static_cast<uint64_t>(digit - '0');
      significant_digits += significand != 0;
      if (significant_digits > 19) return std::nullopt;
    }
  }
  const int64_t exponent =
      significand == 0 ? 0 : number.exponent - static_cast<int64_t>(number.fraction_digits.size());
  if (exponent < -kLargestExactPowerOfTen || exponent > kLargestExactPowerOfTen) {
    return std::nullopt;
  }
  Quantity value = static_cast<Quantity>(significand);
  // A whole number, the most common answer, is exact already.
  if (exponent != 0) {
    const Quantity power =
        QuantityFromBits(ExactPowerOfTen(static_cast<int>(exponent < 0 ? -exponent : exponent)));
    value = exponent < 0 ? value / power : value * power;
  }
  return number.negative ? -value : value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

/// An exponent's sign and digits (none for 0) as a number, held at a bound that no text's
/// digit count can bring back into the range.
int64_t ReadExponent(std::string_view text) {
  constexpr int64_t kBound = int64_t{1} << 50;
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  int64_t exponent = 0;
  for (; i < text.size() && exponent < kBound; ++i) exponent = exponent * 10 + (text[i] - '0');
  return negative ? -exponent : exponent;
}

}  // namespace

bool ParseDecimal(std::string_view text, char decimal_separator, Quantity& value) {
  value = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && text[i] == ' ') ++i;

  // The parts of the number, as positions in text.
  const size_t sign = i;
  const bool has_sign = i < n && (text[i] == '+' || text[i] == '-');
  if (has_sign) ++i;
  const size_t integer_begin = i;
  i = SkipDigits(text, i);
  const size_t integer_end = i;
  size_t fraction_begin = i;
  size_t fraction_end = i;
  const bool has_separator = i < n && text[i] == decimal_separator;
  if (has_separator) {
    fraction_begin = ++i;
    fraction_end = i = SkipDigits(text, i);
  }
  if (integer_begin == integer_end && fraction_begin == fraction_end && !has_separator) {
    return false;
  }
  size_t exponent_begin = i;
  size_t exponent_end = i;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    exponent_begin = ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digits_begin = i;
    exponent_end = i = SkipDigits(text, i);
    // An exponent letter without digits means exponent 0.
    if (digits_begin == exponent_end) exponent_end = exponent_begin;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;

  const bool negative = has_sign && text[sign] == '-';
  DecimalText number;
  number.negative = negative;
  number.integer_digits = text.substr(integer_begin, integer_end - integer_begin);
  number.fraction_digits = text.substr(fraction_begin, fraction_end - fraction_begin);
  number.exponent = ReadExponent(text.substr(exponent_begin, exponent_end - exponent_begin));
  // A lone separator reads as zero, as does any run of zeros.
  if (const std::optional<Quantity> quick = QuickDecimal(number)) {
    value = *quick;
    return true;
  }
  const Quantity converted = QuantityFromBits(DecimalToExtended(number));
  if (!IsFinite(converted)) return false;
  value = converted;
  return true;
}
