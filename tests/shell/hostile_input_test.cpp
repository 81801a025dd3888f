// Whatever arrives on the input, the session answers as for any other line and then ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/registry.h"
#include "support/session.h"

namespace {

const std::string kPrompt = "Tarvex>";

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

size_t CountPrompts(const std::string& text) {
  size_t prompts = 0;
  for (size_t at = text.find(kPrompt); at != std::string::npos; at = text.find(kPrompt, at + 1)) {
    ++prompts;
  }
  return prompts;
}

TEST(HostileInput, EndsInsideEveryDialogueWhenTheInputEnds) {
  // The input stops partway through a command's questions: the handler finishes on blank
  // answers and the session ends with it, without another prompt.
  std::vector<std::string> inputs = {"ohmslaw\n12\n", "vreg\ny\n12\n", "vreg\nn\n3\n40\n",
                                     "mono\nt\n",     "adc\n5\n8\n",   "sresistor\n1\n2\n",
                                     "scap\n1\n-1\n"};
  for (const TCommandEntry& entry : Commands()) {
    if (entry.command.proc != nullptr && entry.word != "help") {
      inputs.push_back(std::string(entry.word) + "\n");
    }
  }
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    const std::string text = RunSessionText(input);
    EXPECT_EQ(CountPrompts(text), 1u) << text;
    EXPECT_FALSE(EndsWith(text, kPrompt)) << text;
  }
}

TEST(HostileInput, TakesNulBytesAsCharacters) {
  // NUL is one character: three of four positions still match help.
  EXPECT_EQ(RunDialogue(std::string("h\0lp\n", 5)).substr(0, 22), "Heres all 18 commands:");
  EXPECT_EQ(RunDialogue(std::string("\0help\n", 6)), "Bad command\n");
  // Trimming removes NUL like any other control character.
  EXPECT_EQ(RunSessionText(std::string("exit\0\nhelp\n", 11)), kBanner + kPrompt);
  EXPECT_EQ(RunDialogue(std::string("ohmslaw\n12\0\n20m\n", 17)),
            "Leave one answer blank\nEnter Voltage:Enter Current:Resistance:600.000 \n"
            "Power:240.000m\n");
}

TEST(HostileInput, TakesInvalidUtf8AsCharacters) {
  EXPECT_EQ(RunDialogue("\xFF\xFE\n\xC3\n\xF4\x90\x80\x80\n"),
            "Bad command\nTarvex>Bad command\nTarvex>Bad command\n");
  // Four bytes that are no characters are four replacement characters: four bands, none valid.
  EXPECT_TRUE(EndsWith(RunDialogue("rcode\n\xFF\xFF\xFF\xFF\n"),
                       "Enter 4 or 5 band color code:Band#1 is not a valid band\n"));
}

TEST(HostileInput, KeepsALoneCarriageReturnInTheLine) {
  // Only the CR of a CR LF pair is a line end; a CR elsewhere is a control character.
  EXPECT_EQ(RunSessionText("exit\r\r\nhelp\n"), kBanner + kPrompt);
  EXPECT_EQ(RunDialogue("ohmslaw\n12\r\r\n20m\r\n"),
            "Leave one answer blank\nEnter Voltage:Enter Current:Resistance:600.000 \n"
            "Power:240.000m\n");
  EXPECT_EQ(RunDialogue("ad\rc\n"), "Bad command\n");
  // At the end of the input too: "20\r" is no number, while "20\r\n" is 20 and its line end.
  const std::string led = "Enter Voltage In:Enter Forward Voltage Drop:Enter current in mA:";
  EXPECT_EQ(
      RunSessionText("led\n5\n2\n20\r"),
      kBanner + kPrompt + led + " Divide by 0 error\nResistance:.000p\nPower:.000p\n" + kPrompt);
  EXPECT_EQ(RunSessionText("led\n5\n2\n20\r\n"),
            kBanner + kPrompt + led + "Resistance:150.000 \nPower:60.000m\n" + kPrompt);
}

TEST(HostileInput, AnswersAHugeLine) {
  const std::string huge(64 << 20, 'x');
  EXPECT_EQ(RunDialogue(huge + "\n"), "Bad command\n");
  EXPECT_EQ(RunSessionText(std::string(64 << 20, ' ') + "exit \nhelp\n"), kBanner + kPrompt);
  // A number of 64 Mi digits is beyond the 80-bit range and reads as blank.
  EXPECT_EQ(RunDialogue("ohmslaw\n" + std::string(64 << 20, '1') + "\n2\n5\n"),
            "Leave one answer blank\nEnter Voltage:Enter Current:Enter Resistance:"
            "Voltage:10.000 \nPower:20.000 \n");
  EXPECT_TRUE(EndsWith(RunSessionText("help\n" + huge), kPrompt + "Bad command\n" + kPrompt));
}

TEST(HostileInput, ShowsAnOverflowedResultAsNoNumber) {
  EXPECT_EQ(RunDialogue("ohmslaw\n1e4000\n1e4000\n"),
            "Leave one answer blank\nEnter Voltage:Enter Current:Resistance:1.000 \nPower:INF\n");
  EXPECT_EQ(RunDialogue("lreact\n\n1e4000\n-1e4000\n"),
            "Leave one answer blank\nReactance(Xl):Inductance:Frequency:Reactance:-INF\n");
}

TEST(HostileInput, ShowsAFiniteResultWhoseScalingOverflowsAsANumber) {
  // In pico, -1e4925 and the largest value are beyond the range; the decimal digits are scaled.
  EXPECT_EQ(RunDialogue("sresistor\n-1e4925\n\n"),
            "Enter a blank value when done\nValue#1:Value#2:Result:-1E4937p\n");
  EXPECT_EQ(RunDialogue("sresistor\n-1.18973149535723176502e4932\n\n"),
            "Enter a blank value when done\nValue#1:Value#2:Result:-1.18973149535723E4944p\n");
  EXPECT_EQ(RunDialogue("sresistor\n-1e4920\n\n"),
            "Enter a blank value when done\nValue#1:Value#2:Result:-1E4932p\n");
}

}  // namespace
