/*
 * Pins which texts convert to an 80-bit number and to which value, with a decimal separator that
 * the caller chooses. A table covers accepted and refused forms, and small tests cover the sign of
 * zero, the separator and the nearest value. A randomized test compares ParseDecimal with
 * DecimalToExtended bit for bit on up to 200,000 generated numbers. Refused text must also leave
 * zero in the output argument.
 */
#include "quantity/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "quantity/decimal_conversion.h"
#include "support/extended_encoding.h"

namespace {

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
    // The start value 99 is in no row, so a refused text passes only when ParseDecimal has written
    // 0 over it.
    Quantity value = 99;
    EXPECT_EQ(ParseDecimal(c.text, '.', value), c.converts);
    EXPECT_EQ(value, c.value);
  }
}

TEST(ParseDecimal, KeepsTheSignOfZero) {
  Quantity value = 1;
  ASSERT_TRUE(ParseDecimal("-0", '.', value));
  // Negative zero equals zero under ==, so the sign bit has to be tested by itself.
  EXPECT_TRUE(SignBit(value));
  ASSERT_TRUE(ParseDecimal("-.", '.', value));
  EXPECT_TRUE(SignBit(value));
}

TEST(ParseDecimal, ReadsOnlyTheGivenDecimalSeparator) {
  Quantity value = 0;
  EXPECT_TRUE(ParseDecimal("1,5", ',', value));
  EXPECT_EQ(value, 1.5L);
  EXPECT_FALSE(ParseDecimal("1.5", ',', value));
  // The 1.5 from the successful call must be gone: a refusal resets the output.
  EXPECT_EQ(value, 0);
}

TEST(ParseDecimal, ConvertsToTheNearest80BitValue) {
  Quantity value = 0;
  ASSERT_TRUE(ParseDecimal("0.1", '.', value));
  EXPECT_EQ(value, 0.1L);
  ASSERT_TRUE(ParseDecimal("4.7", '.', value));
  EXPECT_EQ(value, 4.7L);
}

TEST(ParseDecimal, AgreesWithTheGeneralConversionOnEveryShapeOfNumber) {
  // Numbers short and long, with zeros at both ends and exponents near and past the exact powers
  // of ten, so that both sides of each limit of the quick way through are met.
  std::mt19937_64 random(20261218);
  const auto digits = [&random](size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 200000; ++i) {
    DecimalText parts;
    parts.negative = random() % 2 == 0;
    const std::string zeros(random() % 4, '0');
    const std::string integer = zeros + digits(random() % 14);
    const std::string fraction = digits(random() % 14) + std::string(random() % 3, '0');
    const bool point = !fraction.empty() || random() % 2 == 0;
    parts.integer_digits = integer;
    parts.fraction_digits = fraction;
    // Without a digit or a point ParseDecimal refuses the text, while a lone point is kept because
    // it reads as zero.
    if (integer.empty() && fraction.empty() && !point) continue;  // no number
    std::string text = parts.negative ? "-" : "";
    text += integer;
    if (point) text += '.';
    text += fraction;
    if (random() % 3 != 0) {
      // The cast comes before the subtraction because the generator is unsigned; the exponent runs
      // from -40 to 40.
      parts.exponent = static_cast<int64_t>(random() % 81) - 40;
      text += 'e';
      text += std::to_string(parts.exponent);
    }
    Quantity value = 0;
    ASSERT_TRUE(ParseDecimal(text, '.', value)) << text;
    // Comparing encodings demands the same bits, so 0 and -0 count as different here.
    EXPECT_EQ(Encoding(BitsOf(value)), Encoding(DecimalToExtended(parts))) << text;
  }
}

}  // namespace
