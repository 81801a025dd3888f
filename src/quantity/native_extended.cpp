/*
 * Converts between decimal text and long double through the C library.
 */
#include "quantity/native_extended.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

void ConvertDecimal(const char* c_form, long double& value) {
  value = std::strtold(c_form, nullptr);
}

// Prints in scientific form and splits it: 1234.5 with count 3 prints 1.23e+03, stores "123"
// unterminated and returns 3.
int LeadingDecimalDigits(long double magnitude, int count, char* digits) {
  assert(count >= 1 && count <= 40 && IsFinite(magnitude) && magnitude > 0);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
  int written = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits[written++] = *p;
  }
  return static_cast<int>(std::strtol(p + 1, nullptr, 10));
}
