#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "calculators/value_list.h"
#include "support/session.h"

namespace {

TEST(SeriesSum, AddsEveryValueUntilTheFirstBlank) {
  const struct {
    const char* answers;
    const char* expected;
  } cases[] = {
      {"100\n220\n\n", "Enter a blank value when done\nValue#1:Value#2:Value#3:Result:320.000 \n"},
      // A negative value is added and numbered like any other.
      {"100\n-30\n\n", "Enter a blank value when done\nValue#1:Value#2:Value#3:Result:70.000 \n"},
      {"\n", "Enter a blank value when done\nValue#1:Result:.000p\n"},
      // Zero and text that does not convert end the list like an empty line.
      {"47\nforty\n", "Enter a blank value when done\nValue#1:Value#2:Result:47.000 \n"},
      {"47\n0k\n", "Enter a blank value when done\nValue#1:Value#2:Result:47.000 \n"},
      {"1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1k\n\n",
       "Enter a blank value when done\nValue#1:Value#2:Value#3:Value#4:Value#5:Value#6:Value#7:"
       "Value#8:Value#9:Value#10:Value#11:Value#12:Result:1.010k\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("sresistor\n") + c.answers), c.expected);
  }
}

// The counter is 32 bits; past its last value it wraps rather than overflowing.
TEST(ValueList, NumberWrapsAfterTheLargest32BitValue) {
  EXPECT_EQ(NextValueNumber(41), 42);
  EXPECT_EQ(NextValueNumber(std::numeric_limits<std::int32_t>::max()),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(ValueLabel(std::numeric_limits<std::int32_t>::min()), "Value#-2147483648");
}

}  // namespace
