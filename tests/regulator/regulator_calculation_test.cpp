#include <gtest/gtest.h>

#include <string>

#include "regulator/regulator_texts.h"
#include "regulator/voltage_regulator.h"
#include "support/session.h"

namespace {

struct VregCase {
  const char* input;  ///< the answers after "vreg"
  std::string expected;
};

void ExpectDialogues(const VregCase* begin, const VregCase* end) {
  for (const VregCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->input);
    EXPECT_EQ(RunDialogue(std::string("vreg\n") + c->input), kQuestion + c->expected);
  }
}

TEST(RegulatorCalculation, WithPresetsSolvesTheBlankOneAndChecksTheInput) {
  const std::string asked = std::string("Voltage In:") + kResistors;
  const VregCase cases[] = {
      {"y\n12\n240\n5\n\n", asked + "R2:720.000 \n"},
      {"y\n12\n240\n\n720\n", asked + "Vout:5.000 \n"},
      {"y\n6\n240\n5\n\n", asked + "R2:720.000 \nWarning! Input voltage may be too low\n"},
      {"y\n50\n240\n5\n\n", asked + "R2:720.000 \nInput Voltage too high\n"},
      // A difference equal to a limit is within it.
      {"y\n45\n240\n5\n\n", asked + "R2:720.000 \n"},
      {"y\n8\n240\n5\n\n", asked + "R2:720.000 \n"},
      {"y\n44\n240\n\n2.16k\n", asked + "Vout:12.500 \n"},
      // Both blank: R2 from the blank output voltage, then Vout from the blank R2.
      {"y\n\n240\n\n\n", asked + "R2:-240,000,000,000,000.000p\nVout:1.250 \n"},
      // Both given: nothing to solve, only the checks may write.
      {"y\n50\n240\n5\n720\n", asked + "Input Voltage too high\n"},
      {"y\n\n240\n5\n720\n", asked},
      // A negative input voltage runs no check; a blank R1 gives R2 = 0 or a division by 0.
      {"y\n-50\n240\n5\n\n", asked + "R2:720.000 \n"},
      {"y\n12\n\n5\n\n", asked + "R2:.000p\n"},
      {"y\n12\n\n\n720\n", asked + " Divide by 0 error\nVout:.000p\n"},
  };
  ExpectDialogues(std::begin(cases), std::end(cases));
}

TEST(RegulatorCalculation, AsksOnlyForWhatTheSettingsLeftOpen) {
  const std::string reference = std::string("Voltage Reference:") + kResistors;
  const VregCase cases[] = {
      // No minimum: neither the maximum nor the input voltage is asked, and no check runs.
      {"n\n\n1.25\n240\n5\n\n", kAskMin + reference + "R2:720.000 \n"},
      {"n\n3\n\n1.25\n240\n5\n\n", kAskMin + (kAskMax + reference) + "R2:720.000 \n"},
      {"n\n3\n40\n\n1.25\n240\n5\n\n",
       kAskMin + (kAskMax + ("Voltage In:" + reference)) + "R2:720.000 \n"},
      {"n\n3\n40\n50\n1.25\n240\n5\n\n",
       kAskMin + (kAskMax + ("Voltage In:" + reference)) + "R2:720.000 \nInput Voltage too high\n"},
      // Limits whose product is not positive ask for no input voltage.
      {"n\n3\n-40\n1.25\n240\n5\n\n", kAskMin + (kAskMax + reference) + "R2:720.000 \n"},
      {"n\n-3\n-40\n-50\n1.25\n240\n5\n\n",
       kAskMin + (kAskMax + ("Voltage In:" + reference)) + "R2:720.000 \n"},
      // A blank reference: R2 divides by it, and the output voltage is 0 times the ratio.
      {"n\n\n\n240\n5\n\n", kAskMin + reference + " Divide by 0 error\nR2:.000p\n"},
      {"n\n\n\n240\n\n720\n", kAskMin + reference + "Vout:.000p\n"},
  };
  ExpectDialogues(std::begin(cases), std::end(cases));
}

}  // namespace
