/*
 * Checks that SafeDivide prints an error and returns 0 for a zero divisor, and otherwise returns
 * the quotient silently.
 */
#include "quantity/safe_divide.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A negative zero divisor counts as zero, and 0/0 gives 0, not NaN.
TEST(SafeDivide, ReportsADivisionByZeroAndYieldsZero) {
  const struct {
    Quantity dividend;
    Quantity divisor;
    Quantity result;
    const char* written;
  } cases[] = {
      {1, 0, 0, " Divide by 0 error\n"},
      {0, 0, 0, " Divide by 0 error\n"},
      {1, -0.0L, 0, " Divide by 0 error\n"},
      {0, 5, 0, ""},
      {6, -3, -2, ""},
  };
  for (const auto& c : cases) {
    std::istringstream in;
    std::ostringstream out;
    Console console(in, out);
    EXPECT_EQ(SafeDivide(console, c.dividend, c.divisor), c.result);
    EXPECT_EQ(out.str(), c.written);
  }
}

}  // namespace
