#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

constexpr char kLedPrompts[] = "Enter Voltage In:Enter Forward Voltage Drop:Enter current in mA:";

TEST(LedResistor, SizesTheSeriesResistorFromMilliamperes) {
  const struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"led\n5\n2\n20\n", std::string(kLedPrompts) + "Resistance:150.000 \nPower:60.000m\n"},
      {"led\n12\n2\n10\n", std::string(kLedPrompts) + "Resistance:1.000k\nPower:100.000m\n"},
      // A supply below the forward drop is not refused: both results come out negative.
      {"led\n2\n3\n10\n", std::string(kLedPrompts) +
                              "Resistance:-100,000,000,000,000.000p\nPower:-10,000,000,000.000p\n"},
      {"LED\n5\n2\n  20  \n", std::string(kLedPrompts) + "Resistance:150.000 \nPower:60.000m\n"},
      {"led\n5\n2\n2e1\n", std::string(kLedPrompts) + "Resistance:150.000 \nPower:60.000m\n"},
      // The voltages are quantities with prefixes, the current is not.
      {"led\n5000m\n2\n20\n", std::string(kLedPrompts) + "Resistance:150.000 \nPower:60.000m\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(c.input), c.expected);
  }
}

TEST(LedResistor, CurrentThatIsNotAPlainNumberDividesByZero) {
  const std::string divide_by_zero =
      std::string(kLedPrompts) + " Divide by 0 error\nResistance:.000p\nPower:.000p\n";
  // A prefix letter, an empty line, a tab (only blanks are skipped), a zero and a comma number
  // with a point as decimal separator all leave the current at 0.
  for (const char* input : {"led\n5\n2\n20m\n", "led\n5\n2\n\n", "led\n5\n2\n\t20\n",
                            "led\n5\n2\n0\n", "led\n5\n2\n20,5\n"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(RunDialogue(input), divide_by_zero);
  }
}

TEST(LedResistor, ReadsTheCurrentWithTheConsoleDecimalSeparator) {
  EXPECT_EQ(RunDialogue("led\n5\n2\n7,5\n", NumberSettings{',', '.', ':'}),
            std::string(kLedPrompts) + "Resistance:400,000 \nPower:22,500m\n");
}

}  // namespace
