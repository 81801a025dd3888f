#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

constexpr char kBatteryPrompts[] = "Enter Amp Hour Rating:Enter Load:";

std::string Lasts(const char* duration) {
  return std::string(kBatteryPrompts) + "Duration: " + duration + "\n";
}

TEST(BatteryDuration, PrintsWholeDaysAndTheTimeOfDay) {
  const struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"amphours\n24\n1\n", Lasts("1 days, 00:00:00")},
      {"amphours\n36\n1\n", Lasts("1 days, 12:00:00")},
      {"amphours\n100\n3\n", Lasts("1 days, 09:20:00")},
      {"amphours\n1\n3\n", Lasts("0 days, 00:20:00")},
      {"amphours\n7\n250m\n", Lasts("1 days, 04:00:00")},
      {"amphours\n2200m\n100m\n", Lasts("0 days, 22:00:00")},
      {"amphours\n48\n1\n", Lasts("2 days, 00:00:00")},
      {"amphours\n\n1\n", Lasts("0 days, 00:00:00")},
      // Negative running times keep the count's sign and show the magnitude of the part of a day.
      {"amphours\n10\n-2\n", Lasts("0 days, 05:00:00")},
      {"amphours\n-36\n1\n", Lasts("-1 days, 12:00:00")},
      {"amph\n36\n1\n", Lasts("1 days, 12:00:00")},
      // 0.9995 s: the 64-bit day value falls just below the half millisecond that 80 bits reach.
      {"amphours\n0.9995\n3600\n", Lasts("0 days, 00:00:00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(c.input), c.expected);
  }
}

TEST(BatteryDuration, WritesTheConsoleTimeSeparator) {
  EXPECT_EQ(RunDialogue("amphours\n100\n3\n", NumberSettings{',', '.', '.'}),
            Lasts("1 days, 09.20.00"));
}

TEST(BatteryDuration, RefusesAZeroLoad) {
  for (const char* input : {"amphours\n24\n0\n", "amphours\n24\n\n", "amphours\n\n\n",
                            "amphours\n24\nabc\n", "amphours\n24\n-0\n"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(RunDialogue(input), std::string(kBatteryPrompts) + "No duration without a load\n");
  }
}

TEST(BatteryDuration, RefusesRunningTimesOfTwoToTheThirtyTwoDaysOrMore) {
  // 2^32 days are 103079215104 hours.
  EXPECT_EQ(RunDialogue("amphours\n103079215080\n1\n"), Lasts("4294967295 days, 00:00:00"));
  const std::string out_of_range = std::string(kBatteryPrompts) + "Duration out of range\n";
  for (const char* input : {"amphours\n103079215104\n1\n", "amphours\n-103079215104\n1\n",
                            "amphours\n1e300\n1\n",            // a day count beyond 64-bit integers
                            "amphours\n1e310\n1\n",            // beyond the 64-bit floating range
                            "amphours\n1e4000\n1e-4000\n"}) {  // beyond the 80-bit range
    SCOPED_TRACE(input);
    EXPECT_EQ(RunDialogue(input), out_of_range);
  }
}

}  // namespace
