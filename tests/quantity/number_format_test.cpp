/*
 * Checks the text that numbers are written as, in a fixed form with three decimals and in a
 * general form of up to fifteen digits. Tables of chosen values pin the rounding, the grouping and
 * the switch to E notation. A randomized test then runs the two FormatThreeDecimals overloads
 * against each other, so that rounding a value directly cannot drift from rounding its eighteen
 * digits.
 */
#include "quantity/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "quantity/decimal_digits.h"
#include "quantity/parse_number.h"

namespace {

TEST(FormatThreeDecimals, RoundsHalfAwayFromZeroOnEighteenDigits) {
  const NumberSettings numbers;
  // Eighteen significant digits are taken before the three decimals are. 999999999999999999.4
  // keeps its eighteen nines and loses its fraction, while .6 carries into a nineteenth digit and
  // is written as 1E18.
  const struct {
    Quantity value;
    const char* expected;
  } cases[] = {
      {0.0005L, ".001"},
      {0.00049L, ".000"},
      {-0.0005L, "-.001"},
      {-1.0005L, "-1.001"},
      {0.5L, ".500"},
      {123456.789L, "123,456.789"},
      {999999999999999999.4L, "999,999,999,999,999,999.000"},
      {999999999999999999.6L, "1E18"},
      {1e18L, "1E18"},
      {123456789012345678901.0L, "1.23456789012346E20"},
      {-123456789012345678901.0L, "-1.23456789012346E20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatThreeDecimals(c.value, numbers), c.expected);
  }
}

TEST(FormatThreeDecimals, WritesAValueAsItsEighteenDigitsAcrossTheRange) {
  // A value below 10^14 is rounded at the third decimal as one integer; the same value's 18
  // digits must give the same text. Short decimals land on the ties of the third decimal and of
  // the 18 digits, with the carries they bring; random encodings fill the range between them.
  const NumberSettings numbers;
  std::mt19937_64 random(20261219);
  for (int i = 0; i < 300000; ++i) {
    Quantity value = 0;
    if (i % 2 == 0) {
      std::string text = random() % 4 == 0 ? "-" : "";
      for (uint64_t digits = 1 + random() % 19; digits-- > 0;) {
        text += static_cast<char>('0' + random() % 10);
      }
      if (i % 4 == 0) text += '5';
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 40) - 24);
      ASSERT_TRUE(ParseDecimal(text, '.', value)) << text;
    } else {
      // Biased exponents from 16303 to 16432 span 2^-80 up to just under 2^50, which puts values
      // on both sides of 10^14.
      const uint16_t exponent = static_cast<uint16_t>(16383 - 80 + random() % 130);
      // The top significand bit is forced on, since a nonzero exponent needs it to form a valid
      // normal 80-bit number.
      value = QuantityFromBits(
          {random() | uint64_t{1} << 63, static_cast<uint16_t>(exponent | (random() % 2) << 15)});
    }
    SCOPED_TRACE(FormatGeneral(value, numbers));
    ASSERT_EQ(FormatThreeDecimals(value, numbers), [&] {
      char text[kMaxNumberText];
      return std::string(
          text, FormatThreeDecimals(SignBit(value), SignificantDigits(Abs(value)), numbers, text));
    }());
  }
}

TEST(FormatGeneral, WritesFifteenDigitsWithoutTrailingZeros) {
  const NumberSettings numbers;
  const struct {
    Quantity value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {2, "2"},
      {0.5L, "0.5"},
      {0.25L, "0.25"},
      {0.1L, "0.1"},
      {0.05L, "0.05"},
      {5, "5"},
      {10, "10"},
      {-2.5L, "-2.5"},
      {1e15L, "1E15"},
      {1e-6L, "1E-6"},
      {123456789012345.0L, "123456789012345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatGeneral(c.value, numbers), c.expected);
  }
  EXPECT_EQ(FormatGeneral(0.5L, {',', '.', ':'}), "0,5");
}

}  // namespace
