/*
 * Pins the exact text of the two number formatters, each driven by a table of value and expected
 * string. FormatThreeDecimals has three decimals, grouped thousands and no zero before the point,
 * while FormatGeneral keeps that zero and drops trailing ones.
 */
#include "quantity/number_format.h"

#include <gtest/gtest.h>

namespace {

// Rounding comes before the choice of form: 999999999999999999.4 keeps its 18 integer digits with
// .000 after them, while .6 carries to 10^18, which no longer fits and becomes 1E18.
TEST(FormatThreeDecimals, RoundsHalfAwayFromZeroOnEighteenDigits) {
  const NumberSettings numbers;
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
