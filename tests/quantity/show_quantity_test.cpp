/*
 * Checks the line that ShowQuantity writes for a value: a name, the scaled number with three
 * decimals, and a prefix letter or a space. The cases run through a Console over string streams,
 * whose settings supply the separators. DisplayPrefixExponent is also tested directly at the
 * powers of ten where the prefix changes.
 */
#include "quantity/show_quantity.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "quantity/read_quantity.h"

namespace {

std::string Shown(Quantity value, NumberSettings numbers = {}) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out, numbers);
  ShowQuantity(console, "X", value);
  return out.str();
}

// The text goes through ReadQuantity, so a row shows a value just as the program would have read
// it, which may differ in the last bit from a literal such as 1e-9L.
Quantity Parsed(const std::string& text) {
  std::istringstream in(text + "\n");
  std::ostringstream out;
  Console console(in, out);
  return ReadQuantity(console, "Q");
}

TEST(ShowQuantity, WritesEveryRowOfTheDisplayTable) {
  // The prefix is chosen before rounding, so 999.9996 keeps the blank prefix and becomes 1,000.000
  // instead of 1.000k. Negative values lie below every power and take p: -5 divided by 10^-12
  // gives -5,000,000,000,000.000p.
  const struct {
    Quantity value;
    const char* expected;
  } cases[] = {
      {600, "X:600.000 \n"},
      {0.24L, "X:240.000m\n"},
      {4700, "X:4.700k\n"},
      {1000, "X:1.000k\n"},
      {Parsed("2.2u"), "X:2.200u\n"},
      {Parsed("1n"), "X:1.000n\n"},
      {0.0005L, "X:500.000u\n"},
      {999.9996L, "X:1,000.000 \n"},
      {0.0009999999L, "X:1,000.000u\n"},
      {5e-13L, "X:.500p\n"},
      {4e-16L, "X:.000p\n"},
      {0, "X:.000p\n"},
      {-0.0L, "X:.000p\n"},
      {-5, "X:-5,000,000,000,000.000p\n"},
      {-0.001L, "X:-1,000,000,000.000p\n"},
      {-999999, "X:-999,999,000,000,000,000.000p\n"},
      {-1e6L, "X:-1E18p\n"},
      {-1.5e6L, "X:-1.5E18p\n"},
      {1e15L, "X:1,000.000T\n"},
      {1.0005L, "X:1.001 \n"},
      {2.0005L, "X:2.001 \n"},
      {Parsed("1m"), "X:1.000m\n"},
      {Parsed("1u"), "X:1.000u\n"},
      {Parsed("1k"), "X:1.000k\n"},
      {Parsed("1M"), "X:1.000M\n"},
      {Parsed("1G"), "X:1.000G\n"},
      {Parsed("1T"), "X:1.000T\n"},
      {1.23456789012345678e33L, "X:1.23456789012346E21T\n"},
      {-4e-16L, "X:.000p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Shown(c.value), c.expected);
  }
}

}  // namespace

namespace {

TEST(ShowQuantity, UsesTheConsoleSeparators) {
  EXPECT_EQ(Shown(1234.5e12L, {',', '.', ':'}), "X:1.234,500T\n");
  EXPECT_EQ(Shown(-5, {',', '.', ':'}), "X:-5.000.000.000.000,000p\n");
  EXPECT_EQ(Shown(1234.5e12L, {'.', '\0', ':'}), "X:1234.500T\n");
  EXPECT_EQ(Shown(-1.5e6L, {',', '.', ':'}), "X:-1,5E18p\n");
}

TEST(ShowQuantity, WritesThePrefixLetterOfEachPower) {
  EXPECT_EQ(DisplayPrefixExponent(0), -12);
  EXPECT_EQ(DisplayPrefixExponent(-1e6L), -12);
  EXPECT_EQ(DisplayPrefixExponent(PowerOfTen(-9)), -9);
  // Multiplying by 1 - 2^-63 moves a 64-bit significand down by one or two last places, enough to
  // fall below the power.
  EXPECT_EQ(DisplayPrefixExponent(PowerOfTen(-9) * (1 - 0x1p-63L)), -12);
  EXPECT_EQ(DisplayPrefixExponent(1e40L), 12);
  EXPECT_EQ(Shown(1e40L), "X:1E28T\n");
  // Every power is its own prefix's, and the value just below it the prefix under it.
  for (int e = -9; e <= 12; e += 3) {
    SCOPED_TRACE(e);
    EXPECT_EQ(DisplayPrefixExponent(PowerOfTen(e)), e);
    EXPECT_EQ(DisplayPrefixExponent(PowerOfTen(e) * (1 - 0x1p-63L)), e - 3);
  }
  EXPECT_EQ(DisplayPrefixExponent(std::numeric_limits<Quantity>::quiet_NaN()), 12);
}

TEST(ShowQuantity, WritesAnOverflowedResultWithoutAPrefix) {
  const Quantity infinity = std::numeric_limits<Quantity>::infinity();
  EXPECT_EQ(Shown(infinity), "X:INF\n");
  EXPECT_EQ(Shown(-infinity), "X:-INF\n");
  EXPECT_EQ(Shown(std::numeric_limits<Quantity>::quiet_NaN()), "X:NAN\n");
  // The largest finite value still gets a prefix: about 1.19E4932 divided by 10^12 is 1.19E4920.
  EXPECT_EQ(Shown(std::numeric_limits<Quantity>::max()), "X:1.18973149535723E4920T\n");
}

}  // namespace
