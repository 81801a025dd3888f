/*
 * Checks ParseDecimal against a table of accepted and refused texts, then the sign of zero, the
 * choice of separator and the precision of the result. Only spaces count as padding, and an
 * exponent mark without digits is accepted after a number.
 */
#include "quantity/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// For a refused text, value is 0, because ParseDecimal must overwrite its output on failure too.
struct Case {
  const char* text;
  bool converts;
  Quantity value;
};

TEST(ParseDecimal, AcceptsTheDecimalSyntaxOnly) {
  const Case cases[] = {
      {"7", true, 7},
      {"  7  ", true, 7},
      {"-3", true, -3},
      {"+3", true, 3},
      {"1.5", true, 1.5L},
      {".5", true, 0.5L},
      {"5.", true, 5},
      {".", true, 0},
      {"-.", true, 0},
      {"1e3", true, 1000},
      {"1E-3", true, 1e-3L},
      {"2.5E", true, 2.5L},
      {"2.5e+", true, 2.5L},
      {"2.5e-", true, 2.5L},
      {"0", true, 0},
      {"-0", true, 0},
      {"1e4932", true, 1e4932L},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"- 5", false, 0},
      {"1,000", false, 0},
      {"1.2.3", false, 0},
      {"3x", false, 0},
      {"abc", false, 0},
      {"e5", false, 0},
      {"1e5e", false, 0},
      {"0x10", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"\t7", false, 0},
      {"7\t", false, 0},
      {"10k", false, 0},
      {"1e5000", false, 0},
      {"-1e5000", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No case expects 99, so an output left unwritten fails the comparison.
    Quantity value = 99;
    EXPECT_EQ(ParseDecimal(c.text, '.', value), c.converts);
    EXPECT_EQ(value, c.value);
  }
}

// -0 == 0 holds, so the table's comparison cannot see a lost sign; the sign bit is read directly.
TEST(ParseDecimal, KeepsTheSignOfZero) {
  Quantity value = 1;
  ASSERT_TRUE(ParseDecimal("-0", '.', value));
  EXPECT_TRUE(SignBit(value));
  ASSERT_TRUE(ParseDecimal("-.", '.', value));
  EXPECT_TRUE(SignBit(value));
}

TEST(ParseDecimal, ReadsOnlyTheGivenDecimalSeparator) {
  Quantity value = 0;
  EXPECT_TRUE(ParseDecimal("1,5", ',', value));
  EXPECT_EQ(value, 1.5L);
  // The value still holds 1.5 from the call above, so the 0 expected next shows the reset.
  EXPECT_FALSE(ParseDecimal("1.5", ',', value));
  EXPECT_EQ(value, 0);
}

TEST(ParseDecimal, ConvertsToTheNearest80BitValue) {
  Quantity value = 0;
  ASSERT_TRUE(ParseDecimal("0.1", '.', value));
  EXPECT_EQ(value, 0.1L);
  ASSERT_TRUE(ParseDecimal("4.7", '.', value));
  EXPECT_EQ(value, 4.7L);
}

}  // namespace
