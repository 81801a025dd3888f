/*
 * Drives the regulator dialogue from its command word to its result and compares complete
 * transcripts. The first test shows how the opening answer selects a set of questions, the second
 * what happens when the input runs out, both at the opening question and halfway through the
 * answers.
 */
#include "regulator/voltage_regulator.h"

#include <gtest/gtest.h>

#include <string>

#include "regulator/regulator_texts.h"
#include "support/session.h"

namespace {

TEST(VoltageRegulator, TheFirstCharacterOfTheAnswerChoosesTheSettings) {
  // Both paths reach the same resistor: 240 * (5 / 1.25 - 1) = 720.
  const std::string resistors = std::string(kResistors) + "R2:720.000 \n";
  const std::string presets = std::string(kQuestion) + "Voltage In:" + resistors;
  const std::string none = std::string(kQuestion) + kAskMin + "Voltage Reference:" + resistors;
  const struct {
    const char* answer;
    const char* rest;  ///< the answers that follow
    std::string expected;
  } cases[] = {
      {"", "", kQuestion},
      {"x", "", kQuestion},
      {"X", "", kQuestion},
      {"xyz", "", kQuestion},
      {"y", "12\n240\n5\n\n", presets},
      {"Y", "12\n240\n5\n\n", presets},
      {"yes", "12\n240\n5\n\n", presets},
      {"n", "\n1.25\n240\n5\n\n", none},
      {"N", "\n1.25\n240\n5\n\n", none},
      {" y", "\n1.25\n240\n5\n\n", none},
      {"\ty", "\n1.25\n240\n5\n\n", none},
      {"q", "\n1.25\n240\n5\n\n", none},
      {"1", "\n1.25\n240\n5\n\n", none},
  };
  // Only the first character counts, even if it is a blank: " y" goes the way of "n", while an
  // empty answer leaves as "x" does.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(RunDialogue("vreg\n" + std::string(c.answer) + "\n" + c.rest), c.expected);
  }
}

TEST(VoltageRegulator, EndOfInputAtTheQuestionEndsTheSession) {
  EXPECT_EQ(RunSessionText("vreg\n"), std::string(kBanner) + "Tarvex>" + kQuestion);
  // Answers missing at the end of the input count as blank. R1 is then 0, so R2 comes out as 0,
  // and solving Vout from it divides by that R1.
  EXPECT_EQ(RunSessionText("vreg\ny\n12\n"), std::string(kBanner) + "Tarvex>" + kQuestion +
                                                 "Voltage In:" + kResistors +
                                                 "R2:.000p\n Divide by 0 error\nVout:.000p\n");
}

}  // namespace
