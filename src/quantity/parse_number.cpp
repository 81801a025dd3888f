#include "quantity/parse_number.h"

#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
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
  if (integer_begin == integer_end && fraction_begin == fraction_end) {
    value = negative ? -Quantity(0) : Quantity(0);  // a lone separator reads as zero
    return true;
  }

  // The conversion reads the C form whatever the locale: rebuild the checked number in it.
  std::string c_form;
  c_form.reserve(integer_end - sign + (fraction_end - fraction_begin) +
                 (exponent_end - exponent_begin) + 4);
  c_form.append(text.substr(sign, integer_end - sign));
  if (fraction_begin != fraction_end) {
    c_form += '.';
    c_form.append(text.substr(fraction_begin, fraction_end - fraction_begin));
  }
  if (exponent_begin != exponent_end) {
    c_form += 'e';
    c_form.append(text.substr(exponent_begin, exponent_end - exponent_begin));
  }
  Quantity converted;
  ConvertDecimal(c_form.c_str(), converted);
  if (!IsFinite(converted)) return false;
  value = converted;
  return true;
}
