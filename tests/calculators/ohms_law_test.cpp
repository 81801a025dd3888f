#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

TEST(OhmsLaw, SolvesTheBlankQuantityAndThePower) {
  const struct {
    const char* answers;  // voltage, current and, when asked, resistance
    const char* expected;
  } cases[] = {
      // A positive product gives resistance and power; the resistance is not asked for.
      {"12\n20m\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Resistance:600.000 \nPower:240.000m\n"},
      {"-5\n-2\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Resistance:2.500 \nPower:10.000 \n"},
      // Voltage blank: no current line.
      {"\n2\n5\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Voltage:10.000 \n"
       "Power:20.000 \n"},
      // Current blank: no voltage line.
      {"10\n\n5\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Curent:2.000 \n"
       "Power:20.000 \n"},
      {"10\n\n\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance: Divide by 0 error\n"
       "Curent:.000p\nPower:.000p\n"},
      // Both blank: the computed voltage 0 is divided by the resistance without complaint.
      {"\n\n5\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Voltage:.000p\n"
       "Curent:.000p\nPower:.000p\n"},
      {"\n\n\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Voltage:.000p\n"
       " Divide by 0 error\nCurent:.000p\nPower:.000p\n"},
      // Zeros of either sign print without a sign.
      {"\n\n-5\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Voltage:.000p\n"
       "Curent:.000p\nPower:.000p\n"},
      // Opposite signs: the resistance is asked for and unused, only the negative power shows.
      {"-5\n2\n100\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:"
       "Power:-10,000,000,000,000.000p\n"},
      {"5\n-2\n\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:"
       "Power:-10,000,000,000,000.000p\n"},
      // Text that does not convert, and negative zero, count as blank.
      {"ten\n2\n5\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Voltage:10.000 \n"
       "Power:20.000 \n"},
      {"10\n-0\n4\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:Curent:2.500 \n"
       "Power:25.000 \n"},
      // A negative resistance passes through the formulas.
      {"\n2m\n-1k\n",
       "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:"
       "Voltage:-2,000,000,000,000.000p\nPower:-4,000,000,000.000p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("ohmslaw\n") + c.answers), c.expected);
  }
}

}  // namespace
