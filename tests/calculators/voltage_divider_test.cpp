#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

constexpr char kDividerPrompts[] =
    "Leave one answer blank,except for voltage in\nVoltage In:Voltage Out:R1:R2:";

TEST(VoltageDivider, PrintsExactlyOneResultLine) {
  const struct {
    const char* answers;  // Vin, Vout, R1, R2
    const char* result;   // everything after the prompts
  } cases[] = {
      {"12\n\n10k\n10k\n", "Voltage Out:6.000 \n"},
      {"12\n3\n\n1k\n", "R1:3.000k\n"},
      {"12\n6\n\n10k\n", "R1:10.000k\n"},
      {"12\n4\n10k\n\n", "R2:5.000k\n"},
      // With Vout and R1 given, R2 is computed even though it was typed.
      {"12\n4\n10k\n7k\n", "R2:5.000k\n"},
      // A blank Vout is computed whatever else is blank.
      {"12\n\n10k\n\n", "Voltage Out:.000p\n"},
      {"12\n\n\n10k\n", "Voltage Out:12.000 \n"},
      {"12\n6\n\n\n", "R1:.000p\n"},
      {"12\n\n\n\n", " Divide by 0 error\nVoltage Out:.000p\n"},
      {"12\n\n1k\n-1k\n", " Divide by 0 error\nVoltage Out:.000p\n"},
      // Vin / Vout exactly 1 leaves nothing to divide by.
      {"5\n5\n1k\n\n", " Divide by 0 error\nR2:.000p\n"},
      // A blank Vin is used as 0.
      {"\n5\n1k\n\n", "R2:-1,000,000,000,000,000.000p\n"},
      {"\n5\n\n1k\n", "R1:-1,000,000,000,000,000.000p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("vd\n") + c.answers),
              std::string(kDividerPrompts) + c.result);
  }
}

// Negative results are shown to 18 digits, where the grouping of each formula shows in the last
// bit: Vin x (R2 / (R1 + R2)), R2 x (Vin / Vout - 1) and R1 x (1 / (Vin / Vout - 1)).
TEST(VoltageDivider, KeepsTheGroupingOfEachFormula) {
  const struct {
    const char* answers;
    const char* result;
  } cases[] = {
      {"12\n\n1.70p\n-1.63p\n", "Voltage Out:-279,428,571,428,571.428p\n"},
      {"1p\n1.13p\n\n1k\n", "R1:-115,044,247,787,610.619p\n"},
      {"1p\n4.66n\n1k\n\n", "R2:-1,000,214,638,334,406.530p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("vd\n") + c.answers),
              std::string(kDividerPrompts) + c.result);
  }
}

}  // namespace
