/*
 * Compares SignificantDigits with the exact conversion, ExtendedDecimalDigits, at 18 digits. Both
 * results pass through the same text form, so a mismatch in a digit or in the exponent shows up as
 * differing strings. Random values cover the middle of the range, and a fixed list covers ties,
 * carries and the extremes.
 */
#include "quantity/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "quantity/decimal_conversion.h"

namespace {

// The precision in %.17s stops the read after the eighteenth digit, so the digits need no
// terminating NUL.
std::string AsPrintf(const DecimalDigits& d) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%c.%.17se%+03d", d.digits[0], d.digits + 1, d.exponent);
  return buffer;
}

/// What the exact conversion, which serves every finite value, gives for 18 digits.
std::string ByConversion(Quantity magnitude) {
  DecimalDigits d;
  d.exponent = ExtendedDecimalDigits(BitsOf(magnitude), DecimalDigits::kCount, d.digits);
  return AsPrintf(d);
}

TEST(SignificantDigits, AgreesWithTheGeneralConversionAcrossTheRange) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> exponent(-30, 30);
  for (int i = 0; i < 200000; ++i) {
    // The factor adds less than 2^-60, at most about eight steps of a 64-bit significand, to vary
    // the lowest bits that the power alone, from a double exponent, might not reach.
    const Quantity value = std::pow(10.0L, static_cast<long double>(exponent(random))) *
                           (1 + static_cast<long double>(random() % 1000) * 0x1p-70L);
    ASSERT_EQ(AsPrintf(SignificantDigits(value)), ByConversion(value))
        << static_cast<double>(value);
  }
}

TEST(SignificantDigits, AgreesWithTheGeneralConversionOnTiesAndCarries) {
  // Near 1e18 the integer part grows from 18 digits to 19, so the last digit kept moves from the
  // units to the tens.
  const Quantity cases[] = {
      0.5L,
      1,
      999.9996L,
      1000,
      0.125L,
      1e17L,
      1e18L - 1,
      1e18L,
      1e18L + 64,
      9.999999999999999999e17L,
      123456789012345678.5L,  // an exact tie at the eighteenth digit
      123456789012345677.5L,
      0.01L,
      0.009999999999L,
      0x1p-64L,
      0x1p63L,
      0x1p64L,
      3.0L / 7.0L,
      1.0L / 3.0L,
      static_cast<Quantity>(0.1),
      QuantityFromBits({~uint64_t{0}, 0x7FFE}),  // the largest finite value
      QuantityFromBits({1, 0}),                  // the smallest subnormal
      QuantityFromBits({uint64_t{1} << 63, 1}),  // the smallest normal value
  };
  for (const Quantity value : cases) {
    SCOPED_TRACE(ByConversion(value));
    EXPECT_EQ(AsPrintf(SignificantDigits(value)), ByConversion(value));
  }
}

TEST(SignificantDigits, GivesZerosForZero) {
  const DecimalDigits zero = SignificantDigits(0);
  EXPECT_EQ(std::string(zero.digits, DecimalDigits::kCount), std::string(18, '0'));
  EXPECT_EQ(zero.exponent, 0);
}

}  // namespace
