/*
 * Checks the adc command by playing typed dialogues through RunDialogue and comparing all the text
 * that comes back, prompts and messages included. VoltageOut and CodeOut supply the fixed start of
 * that text for the two ways a dialogue can go, so a table row holds just the typed lines and the
 * ending. The cases cover both directions of the conversion, then the limits of the code and of
 * the bit count.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

// The prompts run together because the returned text holds no typed answers; the one line break
// comes from the dialogue itself.
constexpr char kAdcPrompts[] =
    "Voltage Referemce:Enter Number Of Bits:Leave One answer blank\nEnter Analog Value:";

std::string VoltageOut(const char* text) { return std::string(kAdcPrompts) + text; }

// A code that is blank or not accepted brings one more question, so this start ends in the voltage
// prompt.
std::string CodeOut(const char* text) { return std::string(kAdcPrompts) + "Enter Voltage:" + text; }

// The voltage is code x reference / (2^bits - 1): 128 x 5 / 255 = 2.5098, shown as 2.510. A blank
// bit count makes the divisor 2^0 - 1 = 0.
TEST(AdcConverter, ConvertsACodeToItsVoltage) {
  const struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"adc\n5\n8\n128\n", VoltageOut("Voltage Out:2.510 \n")},
      {"adc\n5\n8\n255\n", VoltageOut("Voltage Out:5.000 \n")},
      {"adc\n5\n8\n0\n", VoltageOut("Voltage Out:.000p\n")},  // 0 is a code, not a blank
      {"adc\n5\n\n100\n", VoltageOut(" Divide by 0 error\nVoltage Out:.000p\n")},
      {"adc\n\n8\n100\n", VoltageOut("Voltage Out:.000p\n")},
      {"adc\n5\n$10\n$FFFF\n", VoltageOut("Voltage Out:5.000 \n")},
      {"ADC\n5\n 8\n255\n", VoltageOut("Voltage Out:5.000 \n")},
      // A negative bit count is used as typed: 2^-1 - 1 is -0.5.
      {"adc\n5\n-1\n1\n", VoltageOut("Voltage Out:-10,000,000,000,000.000p\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(c.input), c.expected);
  }
}

// The code is (2^bits - 1) / reference x voltage, cut toward zero: 255 / 5 x 2.5 = 127.5 gives
// 127, and -2.5 V gives -127.
TEST(AdcConverter, ConvertsAVoltageToItsCodeWhenTheCodeIsLeftBlank) {
  const struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"adc\n5\n8\n\n2.5\n", CodeOut("Analog Value: 127\n")},
      {"adc\n5\n12\n\n5\n", CodeOut("Analog Value: 4095\n")},
      {"adc\n5\n8\n-3\n2.5\n", CodeOut("Analog Value: 127\n")},
      {"adc\n5\n8\n\n\n", CodeOut("Analog Value: -51\n")},  // no voltage counts as -1 V
      {"adc\n5\n8\n\n2.5m\n", CodeOut("Analog Value: -51\n")},
      {"adc\n5\n8\n\n-2.5\n", CodeOut("Analog Value: -127\n")},
      {"adc\n5\n8\n\n 2.5 \n", CodeOut("Analog Value: 127\n")},
      {"adc\n5\n\n\n3\n", CodeOut("Analog Value: 0\n")},
      {"adc\n\n8\n\n3\n", CodeOut(" Divide by 0 error\nAnalog Value: 0\n")},
      // A bit count with a trailing blank or a fraction is no bit count.
      {"adc\n5\n8 \n\n3\n", CodeOut("Analog Value: 0\n")},
      {"adc\n5\n8.0\n\n3\n", CodeOut("Analog Value: 0\n")},
      {"adc\n5\n8\n2.5\n2.5\n", CodeOut("Analog Value: 127\n")},  // a fractional code is blank
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(c.input), c.expected);
  }
}

TEST(AdcConverter, ReadsTheVoltageWithTheConsoleDecimalSeparator) {
  EXPECT_EQ(RunDialogue("adc\n5\n8\n\n2,5\n", NumberSettings{',', '.', ':'}),
            CodeOut("Analog Value: 127\n"));
}

// At full voltage 31 bits give 2^31 - 1 = 2147483647, the largest signed 32-bit value; 32 bits
// give 4294967295, which is refused.
TEST(AdcConverter, KeepsTheComputedCodeToThirtyTwoBits) {
  const std::string out_of_range = CodeOut("Analog value out of range\n");
  const struct {
    const char* input;
    std::string expected;
  } cases[] = {
      {"adc\n5\n31\n\n5\n", CodeOut("Analog Value: 2147483647\n")},
      {"adc\n5\n31\n\n-5\n", CodeOut("Analog Value: -2147483647\n")},
      {"adc\n5\n32\n\n5\n", out_of_range},
      {"adc\n5\n32\n\n-5\n", out_of_range},
      {"adc\n5\n80\n\n5\n", out_of_range},  // beyond 64 bits as well
      // 2^16383 / 0.5 is beyond the 80-bit range, and infinity times 0 has no value.
      {"adc\n500m\n16383\n\n0\n", out_of_range},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(c.input), c.expected);
  }
}

TEST(AdcConverter, RefusesBitCountsWhoseFullScaleIsBeyondRange) {
  // 2^16384 lies just past the largest finite 80-bit value. The refusal is expected after the last
  // prompt, not right after the bit count.
  EXPECT_EQ(RunDialogue("adc\n5\n16384\n1\n"), VoltageOut("Number of bits out of range\n"));
  EXPECT_EQ(RunDialogue("adc\n5\n2147483647\n\n3\n"), CodeOut("Number of bits out of range\n"));
  // The largest bit count with a finite full scale still converts.
  EXPECT_EQ(RunDialogue("adc\n5\n16383\n\n0\n"), CodeOut("Analog Value: 0\n"));
}

}  // namespace
