#include "quantity/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;

/// |value| as the decimal digits d1 d2 ... d18, with value = d1.d2d3... x 10^exponent.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits SignificantDigits(Quantity magnitude) {
  // glibc prints long double exactly and rounds to nearest at the last digit asked for.
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, magnitude);
  DecimalDigits result;
  result.digits.reserve(kSignificantDigits);
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits += *p;
  }
  result.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
  return result;
}

/// Adds one unit in the last place of a decimal digit string; returns true when it carries out of
/// the first digit (the string then reads 1000...).
bool IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  // Every digit was 9 and is now 0.
  digits.push_back('0');
  digits[0] = '1';
  return true;
}

/// Keeps the first `keep` significant digits, rounding half away from zero on the digit after them.
void RoundDigitsAt(DecimalDigits& number, size_t keep) {
  const bool up = number.digits[keep] >= '5';
  number.digits.resize(keep);
  if (up && IncrementDigits(number.digits)) {
    number.digits.pop_back();
    ++number.exponent;
  }
}

std::string GroupThousands(const std::string& integer_digits, char separator) {
  if (separator == '\0') return integer_digits;
  std::string grouped;
  grouped.reserve(integer_digits.size() + integer_digits.size() / 3);
  for (size_t i = 0; i < integer_digits.size(); ++i) {
    if (i > 0 && (integer_digits.size() - i) % 3 == 0) grouped += separator;
    grouped += integer_digits[i];
  }
  return grouped;
}

std::string NonFinite(Quantity value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

/// d[.ddd]E[-]x from at most 15 significant digits, trailing zeros dropped.
std::string Scientific(bool negative, DecimalDigits number, const NumberSettings& numbers) {
  while (number.digits.size() > 1 && number.digits.back() == '0') number.digits.pop_back();
  std::string text = negative ? "-" : "";
  text += number.digits[0];
  if (number.digits.size() > 1) {
    text += numbers.decimal_separator;
    text.append(number.digits, 1);
  }
  text += 'E';
  text += std::to_string(number.exponent);
  return text;
}

DecimalDigits GeneralDigits(Quantity magnitude) {
  DecimalDigits number = SignificantDigits(magnitude);
  RoundDigitsAt(number, kGeneralDigits);
  return number;
}

}  // namespace

std::string FormatThreeDecimals(Quantity value, const NumberSettings& numbers) {
  if (!std::isfinite(value)) return NonFinite(value);
  const bool negative = std::signbit(value);
  const DecimalDigits number = SignificantDigits(std::fabs(value));

  // thousandths: the value x 1000 rounded to a whole number, as decimal digits.
  const int keep = number.exponent + 4;
  std::string thousandths(1, '0');
  if (keep == 0) {
    if (number.digits[0] >= '5') thousandths[0] = '1';
  } else if (keep >= kSignificantDigits) {
    thousandths = number.digits;
    thousandths.append(static_cast<size_t>(keep - kSignificantDigits), '0');
  } else if (keep > 0) {
    thousandths = number.digits.substr(0, static_cast<size_t>(keep));
    if (number.digits[static_cast<size_t>(keep)] >= '5') IncrementDigits(thousandths);
  }
  const size_t first_nonzero = thousandths.find_first_not_of('0');
  if (first_nonzero == std::string::npos) {
    thousandths = "000";
  } else {
    thousandths.erase(0, first_nonzero);
    if (thousandths.size() < 3)
      thousandths = std::string(3 - thousandths.size(), '0') + thousandths;
  }
  const bool is_zero = first_nonzero == std::string::npos;
  const std::string integer_digits = thousandths.substr(0, thousandths.size() - 3);

  if (integer_digits.size() > kSignificantDigits) {
    return Scientific(negative, GeneralDigits(std::fabs(value)), numbers);
  }
  std::string text = negative && !is_zero ? "-" : "";
  text += GroupThousands(integer_digits, numbers.thousands_separator);
  text += numbers.decimal_separator;
  text.append(thousandths, thousandths.size() - 3, 3);
  return text;
}

std::string FormatGeneral(Quantity value, const NumberSettings& numbers) {
  if (!std::isfinite(value)) return NonFinite(value);
  const bool negative = std::signbit(value) && value != 0;
  if (value == 0) return "0";
  DecimalDigits number = GeneralDigits(std::fabs(value));
  if (number.exponent < -5 || number.exponent >= kGeneralDigits) {
    return Scientific(negative, number, numbers);
  }
  while (number.digits.size() > 1 && number.digits.back() == '0') number.digits.pop_back();
  std::string text = negative ? "-" : "";
  if (number.exponent < 0) {
    text += '0';
    text += numbers.decimal_separator;
    text.append(static_cast<size_t>(-number.exponent - 1), '0');
    text += number.digits;
    return text;
  }
  const size_t integer_count = static_cast<size_t>(number.exponent) + 1;
  if (number.digits.size() <= integer_count) {
    text += number.digits;
    text.append(integer_count - number.digits.size(), '0');
    return text;
  }
  text.append(number.digits, 0, integer_count);
  text += numbers.decimal_separator;
  text.append(number.digits, integer_count);
  return text;
}
