#include "quantity/parse_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParseDecimal(std::string_view text, char decimal_separator, Quantity& value) {
  value = 0;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  // The checked text is rebuilt in the C form that strtold reads whatever the locale.
  std::string c_form;
  if (i < n && (text[i] == '+' || text[i] == '-')) c_form += text[i++];
  const size_t integer_start = i;
  while (i < n && IsDigit(text[i])) ++i;
  bool has_mantissa_digit = i > integer_start;
  c_form.append(text.substr(integer_start, i - integer_start));
  bool has_separator = false;
  if (i < n && text[i] == decimal_separator) {
    has_separator = true;
    ++i;
    const size_t fraction_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i > fraction_start) {
      has_mantissa_digit = true;
      c_form += '.';
      c_form.append(text.substr(fraction_start, i - fraction_start));
    }
  }
  if (!has_mantissa_digit && !has_separator) return false;

  std::string exponent;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    const size_t exponent_start = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i > exponent_start) {
      exponent.append(text.substr(exponent_start, i - exponent_start));
    } else {
      exponent.clear();  // an exponent letter without digits means exponent 0
    }
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;

  if (!has_mantissa_digit) {
    // A lone separator reads as zero, keeping its sign.
    value = !c_form.empty() && c_form[0] == '-' ? -0.0L : 0.0L;
    return true;
  }
  if (!exponent.empty()) {
    c_form += 'e';
    c_form += exponent;
  }
  const Quantity converted = std::strtold(c_form.c_str(), nullptr);
  if (!std::isfinite(converted)) return false;
  value = converted;
  return true;
}
