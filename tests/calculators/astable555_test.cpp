/*
 * Plays astable dialogues from three typed answers and compares the full text, with the prompts
 * kept apart so that a row shows only what varies. The cases cover ordinary values, a period of
 * zero and a comma as decimal separator.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

constexpr char kAstablePrompts[] = "Enter R1:Enter R2:Enter Capacitance:";

// High time is ln 2 x (R1 + R2) x C, low time ln 2 x R2 x C, and the frequency is 1 over their
// sum. For 1k, 10k and 10u: 76.246 ms + 69.315 ms = 145.561 ms, so 6.870 Hz.
TEST(Astable555, PrintsFrequencyHighTimeAndLowTime) {
  const struct {
    const char* answers;
    const char* results;
  } cases[] = {
      {"1k\n10k\n10u\n", "Frequency:6.870 \nHigh Time:76.246m\nLow Time:69.315m\n"},
      // Equal resistors: the high time is twice the low time.
      {"10k\n10k\n1u\n", "Frequency:48.090 \nHigh Time:13.863m\nLow Time:6.931m\n"},
      {"\n10k\n10u\n", "Frequency:7.213 \nHigh Time:69.315m\nLow Time:69.315m\n"},
      // Negative inputs pass through the formulas unchanged.
      {"-1k\n10k\n10u\n", "Frequency:7.593 \nHigh Time:62.383m\nLow Time:69.315m\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("astable\n") + c.answers),
              std::string(kAstablePrompts) + c.results);
  }
}

// A blank answer counts as 0, so a missing capacitance or two missing resistors make the period 0.
// The division is reported once and its result printed as 0.
TEST(Astable555, ZeroPeriodReportsTheDivisionAndStillPrintsAllThreeLines) {
  const struct {
    const char* answers;
    const char* results;
  } cases[] = {
      {"1k\n10k\n\n", " Divide by 0 error\nFrequency:.000p\nHigh Time:.000p\nLow Time:.000p\n"},
      {"\n\n10u\n", " Divide by 0 error\nFrequency:.000p\nHigh Time:.000p\nLow Time:.000p\n"},
      // R1 + 2 x R2 = 0 with non-zero parts: the high time is still computed.
      {"-2k\n1k\n1m\n",
       " Divide by 0 error\nFrequency:.000p\nHigh Time:-693,147,180,559.945p\nLow Time:693.147m\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("astable\n") + c.answers),
              std::string(kAstablePrompts) + c.results);
  }
}

TEST(Astable555, UsesTheConsoleDecimalSeparator) {
  EXPECT_EQ(
      RunDialogue("astable\n1k\n10k\n10u\n", NumberSettings{',', '.', ':'}),
      std::string(kAstablePrompts) + "Frequency:6,870 \nHigh Time:76,246m\nLow Time:69,315m\n");
}

}  // namespace
