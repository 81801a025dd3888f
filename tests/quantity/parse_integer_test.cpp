/*
 * Checks which texts ParseInteger turns into a 32-bit integer and which it refuses. Leading
 * spaces, one sign and a hexadecimal prefix may come before the digits, in that order, and nothing
 * may follow them. The result comes back through the reference argument, and the return value
 * tells whether the text converted.
 */
#include "quantity/parse_integer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The sign counts in the range check: -$80000000 is the smallest 32-bit value and converts, while
// $80000000 is one past the largest and is refused, not wrapped to a negative number.
TEST(ParseInteger, ConvertsDecimalAndHexadecimalIntegers) {
  const struct {
    const char* text;
    std::int32_t expected;
  } cases[] = {
      {"8", 8},
      {"   8", 8},
      {"+8", 8},
      {"-8", -8},
      {"010", 10},  // decimal, not octal
      {"0000000000000000000012", 12},
      {"$10", 16},
      {"x1f", 31},
      {"X1F", 31},
      {"0x10", 16},
      {"0XaB", 171},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", 2147483647},
      {"-$80000000", INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::int32_t value = -1;
    EXPECT_TRUE(ParseInteger(c.text, value));
    EXPECT_EQ(value, c.expected);
  }
}

TEST(ParseInteger, RejectsAnythingElse) {
  for (const char* text : {"",
                           " ",
                           "8 ",
                           "8.0",
                           "1e3",
                           "12a",
                           "\t8",
                           "- 8",
                           "-",
                           "+",
                           "$",
                           "x",
                           "0x",
                           "$-1",
                           "$+1",
                           "0x-1",
                           "--8",
                           "+-8",
                           "00x10",
                           "0x1g",
                           "$ 1",
                           "2147483648",
                           "-2147483649",
                           "$80000000",
                           "$FFFFFFFF",
                           "99999999999999999999"}) {
    SCOPED_TRACE(text);
    // Starts away from 0, so the check below proves that a refused text also resets the output.
    std::int32_t value = -1;
    EXPECT_FALSE(ParseInteger(text, value));
    EXPECT_EQ(value, 0);
  }
}

}  // namespace
