#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

constexpr char kFusePrompts[] = "Enter Voltage:Enter Amps:";

std::string Rated(const char* rating) {
  return std::string(kFusePrompts) + "Fuse Rating: " + rating + "A\n";
}

TEST(FuseRating, ChoosesTheSmallestFuseStrictlyAboveTheLoadWithMargin) {
  const struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"fuse\n12\n2\n", Rated("3.0")},  // exactly 2.5 A needed: the 2.5 A fuse is too small
      {"fuse\n12\n4\n", Rated("6.0")},
      {"fuse\n230\n1.5\n", Rated("2.0")},
      {"fuse\n12\n3\n", Rated("4.0")},
      {"fuse\n12\n23.9\n", Rated("30.0")},
      {"fuse\n12\n100m\n", Rated("0.3")},
      {"fuse\n12\n\n", Rated("0.3")},
      {"fuse\n12\n-5\n", Rated("0.3")},
      {"fuse\n-12\n2\n", Rated("3.0")},  // the sign of the voltage cancels
      {"FUSE\n12\n2\n", Rated("3.0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(c.input), c.expected);
  }
}

TEST(FuseRating, PrintsEveryRatingOfTheTable) {
  // Each current needs its rating less 0.1 A, so it selects exactly that fuse.
  const struct {
    const char* amps;
    const char* rating;
  } cases[] = {
      {"23.92", "30.0"}, {"19.92", "25.0"}, {"15.92", "20.0"}, {"11.92", "15.0"},
      {"7.92", "10.0"},  {"6.32", "8.0"},   {"4.72", "6.0"},   {"3.92", "5.0"},
      {"3.12", "4.0"},   {"2.32", "3.0"},   {"1.92", "2.5"},   {"1.52", "2.0"},
      {"1.12", "1.5"},   {"0.72", "1.0"},   {"0.32", "0.5"},   {"0.12", "0.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amps);
    EXPECT_EQ(RunDialogue(std::string("fuse\n12\n") + c.amps + "\n"), Rated(c.rating));
  }
}

TEST(FuseRating, ReportsWhenNoListedFuseIsLargeEnough) {
  for (const char* input : {"fuse\n12\n24\n", "fuse\n12\n1k\n"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(RunDialogue(input), std::string(kFusePrompts) + "Fuse not found\n");
  }
}

TEST(FuseRating, RefusesAZeroVoltage) {
  // Without a voltage the requirement is 0 / 0; no fuse is chosen and "Fuse not found" would
  // wrongly say the load is too large.
  for (const char* input : {"fuse\n0\n2\n", "fuse\n\n2\n", "fuse\nabc\n\n", "fuse\n-0\n40\n"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(RunDialogue(input), std::string(kFusePrompts) + "No fuse rating without a voltage\n");
  }
}

TEST(FuseRating, WritesTheConsoleDecimalSeparator) {
  const NumberSettings comma{',', '.', ':'};
  EXPECT_EQ(RunDialogue("fuse\n12\n1,8\n", comma), Rated("2,5"));
  EXPECT_EQ(RunDialogue("fuse\n12\n0,1\n", comma), Rated("0,3"));
}

}  // namespace
