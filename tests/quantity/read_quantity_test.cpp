/*
 * Feeds single lines to ReadQuantity through a Console on string streams and checks the value and
 * the prompt. A line is a decimal number with an optional prefix letter that scales it by a power
 * of ten. Whatever cannot be read gives 0, the same as a blank line, so callers cannot tell the
 * two apart.
 */
#include "quantity/read_quantity.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct Reading {
  Quantity value;
  std::string written;
};

Reading Read(const std::string& input, NumberSettings numbers = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out, numbers);
  // The -99 is a placeholder that the next line replaces with the value read.
  Reading reading{-99, {}};
  reading.value = ReadQuantity(console, "Enter Voltage");
  reading.written = out.str();
  return reading;
}

TEST(ReadQuantity, PromptsWithTheLabelAndAColon) {
  EXPECT_EQ(Read("12\n").written, "Enter Voltage:");
}

// The expected values are computed in Quantity arithmetic: a long double expression may be
// wider than 80 bits and round differently.
TEST(ReadQuantity, ScalesByThePrefixLetter) {
  // Case matters for m alone among the letters tried both ways: 5m is 0.005 and 5M is 5,000,000,
  // while k, u, t and g mean the same in either case.
  const struct {
    const char* line;
    Quantity value;
  } cases[] = {
      {"10k", 10000},
      {"10K", 10000},
      {"4.7u", Quantity(4.7L) * PowerOfTen(-6)},
      {"4.7U", Quantity(4.7L) * PowerOfTen(-6)},
      {"2.2n", Quantity(2.2L) * PowerOfTen(-9)},
      {"33p", Quantity(33) * PowerOfTen(-12)},
      {"5m", Quantity(5) * PowerOfTen(-3)},
      {"5M", 5e6L},
      {"1.5T", 1.5e12L},
      {"1.5t", 1.5e12L},
      {"3G", 3e9L},
      {"3g", 3e9L},
      {"2 k", 2000},
      {"  7  ", 7},
      {"\t7\r", 7},
      {"1e3k", 1e6L},
      {"2.5E", 2.5L},
      {"2.5e", 2.5L},
      {"-3m", Quantity(-3) * PowerOfTen(-3)},
      {".5k", 500},
      {"12", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Reading reading = Read(std::string(c.line) + "\n");
    EXPECT_EQ(reading.value, c.value);
  }
}

// 1e4932 fits the format by itself, but T multiplies it by 10^12 and takes it out of range, so the
// overflow must be caught after scaling too.
TEST(ReadQuantity, ReadsTextThatDoesNotConvertAsBlank) {
  const char* lines[] = {"",   "k",  "abc", "3x", "1f",      "10kk",    "1,000", ".",  "0",
                         "-0", "0k", "-",   "+k", "1e99999", "1e4932T", "5 5",   "m ", "  \t "};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    const Reading reading = Read(std::string(line) + "\n");
    EXPECT_EQ(reading.value, 0);
  }
}

TEST(ReadQuantity, AcceptsCarriageReturnLineEnds) { EXPECT_EQ(Read("10k\r\n").value, 10000); }

TEST(ReadQuantity, ReadsBlankAtTheEndOfInput) { EXPECT_EQ(Read("").value, 0); }

TEST(ReadQuantity, UsesTheConsoleDecimalSeparator) {
  const NumberSettings comma{',', '.', ':'};
  EXPECT_EQ(Read("1,5k\n", comma).value, 1500);
  EXPECT_EQ(Read("1.5k\n", comma).value, 0);
}

}  // namespace
