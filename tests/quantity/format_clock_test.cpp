#include "quantity/format_clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FormatClock, ShowsTheTimeOfDayOfADayValue) {
  const struct {
    double days;
    const char* expected;
  } cases[] = {
      {0, "00:00:00"},
      {1, "00:00:00"},
      {1.5, "12:00:00"},
      {-1.5, "12:00:00"},
      {100.0 / 3 / 24, "09:20:00"},
      {0.5 / 86400, "00:00:00"},     // 500 ms: seconds are truncated
      {0.9999 / 86400, "00:00:01"},  // 999.9 ms rounds to 1000 ms
      {110000.0 / 86400, "06:33:20"},
      {86399.9996 / 86400, "00:00:00"},  // rounds up to the next day
      {4294967295.75, "18:00:00"},       // just below 2^32 days
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatClock(c.days, ':'), c.expected);
  }
  EXPECT_EQ(FormatClock(0.75, '.'), "18.00.00");
}

TEST(FormatClock, RoundsHalfMillisecondsToEven) {
  // 0.5 ms and 1.5 ms as day values are not exact; build the ties from the millisecond count.
  EXPECT_EQ(FormatClock(1000.5 / 86400000.0, ':'), "00:00:01");
  EXPECT_EQ(FormatClock(999.5 / 86400000.0, ':'), "00:00:01");
  // Exactly 48,999.4999999999999995559... ms, which the 80-bit product makes 48,999.5: 49,000.
  EXPECT_EQ(FormatClock(0x1.295612da8e764p-11, ':'), "00:00:49");
}

TEST(FormatClock, MarksAValueThatIsNoTime) {
  EXPECT_EQ(FormatClock(std::numeric_limits<double>::infinity(), ':'), "--:--:--");
  EXPECT_EQ(FormatClock(std::numeric_limits<double>::quiet_NaN(), ':'), "--:--:--");
  EXPECT_EQ(FormatClock(4294967296.0, ':'), "--:--:--");
  EXPECT_EQ(FormatClock(-4294967296.0, ':'), "--:--:--");
  EXPECT_EQ(FormatClock(1e300, '.'), "--.--.--");
}

TEST(ToDayValue, RoundsToDoubleAndOverflowsToInfinity) {
  EXPECT_EQ(ToDayValue(1.5L), 1.5);
  EXPECT_EQ(ToDayValue(1e4000L), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ToDayValue(-1e4000L), -std::numeric_limits<double>::infinity());
}

}  // namespace
