/*
 * Covers the path from a typed line to a running command: first the choice of an entry, then whole
 * sessions that show which dialogue ran. Selection can go two ways, a direct lookup of an exactly
 * typed word and a score that tolerates near misses, and the tests require both to agree wherever
 * the lookup succeeds. The session tests tell dialogues apart by their questions and results. Exit
 * is a special case: a near miss may select its entry, but only the word itself ends the session.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "support/session.h"

namespace {

// Turns the index into a word so that failures are readable; a negative index means that no entry
// passed.
std::string Selected(const std::string& line) {
  const TCommandList& commands = Commands();
  const int p = SelectCommand(commands, line);
  return p < 0 ? "none" : std::string(commands[static_cast<size_t>(p)].word);
}

// Later entries win: "vdeg" begins with "vd" but gives "vreg". The pairs "ohmsl" and "ohmsla", or
// "rc" and "rco", sit on either side of the point where a shortened word begins to pass. A leading
// blank shifts every letter, so " help" selects nothing.
TEST(SelectCommand, PicksTheLastPassingEntryInAlphabeticalOrder) {
  const struct {
    const char* line;
    const char* selected;
  } cases[] = {
      {"help", "help"},  {"HELP", "help"},     {"hElP", "help"},     {"hel", "help"},
      {"hxlp", "help"},  {"helpme", "help"},   {"help  ", "help"},   {" help", "none"},
      {"rco", "rcode"},  {"rxxde", "rcode"},   {"rc", "none"},       {"ad", "none"},
      {"adc", "adc"},    {"amp", "none"},      {"amph", "amphours"}, {"vd", "vd"},
      {"vdx", "vd"},     {"vdeg", "vreg"},     {"sresist", "none"},  {"sresistor", "sresistor"},
      {"", "none"},      {"   ", "none"},      {"exitnow", "exit"},  {"ohmsla", "ohmslaw"},
      {"ohmsl", "none"}, {"astab", "astable"}, {"mon", "mono"},      {"fus", "fuse"},
      {"vre", "vreg"},   {"led", "led"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Selected(c.line), c.selected);
  }
}

// A word typed exactly is found without scoring every word: it must be the scores' choice too,
// for each of the eighteen words in any ASCII case and with blanks or control characters after
// it, which match no letter of any word.
TEST(SelectCommand, AWordTypedExactlyIsTheScoresChoice) {
  // The words are written out here and not taken from Commands(), so the loop also pins their
  // spelling and alphabetical order, on which the choice of the last passing entry rests.
  constexpr std::string_view kWords[] = {
      "adc",  "amphours", "astable", "creact",    "exit",  "fuse", "help",      "led", "lreact",
      "mono", "ohmslaw",  "pcap",    "presistor", "rcode", "scap", "sresistor", "vd",  "vreg",
  };
  const TCommandList& commands = Commands();
  // Keeps the loop from reading past the end of kWords if the command list grows.
  ASSERT_EQ(commands.size(), std::size(kWords));
  for (size_t p = 0; p < commands.size(); ++p) {
    ASSERT_EQ(commands[p].word, kWords[p]);
    const std::string word(kWords[p]);
    std::string upper = word;
    std::string mixed = word;
    for (size_t i = 0; i < word.size(); ++i) {
      // The cast to unsigned char is needed because toupper is undefined for negative values other
      // than EOF.
      upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
      // Raises every second letter, so "help" becomes "hElP".
      if (i % 2 == 1) mixed[i] = upper[i];
    }
    // The NUL is added through std::string(1, '\0') because appending the literal "\0" would add
    // nothing.
    for (const std::string& line : {word, upper, mixed, word + " ", upper + " \t ", mixed + "\r",
                                    word + std::string(1, '\0')}) {
      // Printed with escapes, so that trailing blanks, the carriage return and the NUL can be seen
      // in a failure message.
      SCOPED_TRACE(testing::PrintToString(line));
      EXPECT_EQ(FindTypedWord(commands, line), static_cast<int>(p));
      // Checked apart from SelectCommand, whose result alone would not show that the scores agree
      // with the lookup.
      EXPECT_EQ(SelectCommandByScore(commands, line), static_cast<int>(p));
      EXPECT_EQ(SelectCommand(commands, line), static_cast<int>(p));
    }
  }
}

TEST(FindTypedWord, FindsNoLineButAWordTypedExactly) {
  // Shortened, extended, split and indented words all miss, and so do bytes beyond ASCII, which
  // neither fold to a letter nor count as trailing blanks. The first such line is in octal because
  // a hexadecimal escape would absorb the "e" that follows it.
  for (const char* line : {"", "   ", " help", "hel", "helpx", "help x", "he lp", "ohmslaw.",
                           "\357\275\210elp", "ohmslaw\xc2\xa0"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(line)));
    EXPECT_EQ(FindTypedWord(Commands(), line), -1);
  }
}

// Each dialogue is reached by its word and by a near miss; the shared handlers show which one
// runs by their results (100 and 100 give 50 in parallel, 200 in series).
TEST(RunCommandLine, RunsTheCommandOfItsWordAndOfANearMiss) {
  // 12 V / 20 mA = 600 ohms and 12 V * 20 mA = 240 mW. With two values known the resistance is not
  // asked for, so the label appears only with the result.
  constexpr char kOhmsLaw[] =
      "Leave one answer blank\nEnter Voltage:Enter Current:Resistance:600.000 \nPower:240.000m\n";
  // Equal resistors halve the input: 12 * 10k / (10k + 10k) = 6.
  constexpr char kDivider[] =
      "Leave one answer blank,except for voltage in\nVoltage In:Voltage Out:R1:R2:"
      "Voltage Out:6.000 \n";
  // 1 / (2 * pi * 1 kHz * 1 uF) = 159.155.
  constexpr char kCapacitive[] =
      "Leave one value blank\nReactance(Xc):Capacitance:Frequency:Reactance:159.155 \n";
  // 2 * pi * 1 kHz * 10 mH = 62.832.
  constexpr char kInductive[] =
      "Leave one answer blank\nReactance(Xl):Inductance:Frequency:Reactance:62.832 \n";
  // Two values take three questions, because the blank answer that closes the list is itself an
  // answer to "Value#3:".
  constexpr char kList[] = "Enter a blank value when done\nValue#1:Value#2:Value#3:";
  const std::string parallel = std::string(kList) + "Result:50.000 \n";
  const std::string series = std::string(kList) + "Result:200.000 \n";
  const struct {
    const char* line;
    const char* answers;
    std::string transcript;
  } cases[] = {
      {"ohmslaw", "12\n20m\n", kOhmsLaw},
      {"OhmsLax", "12\n20m\n", kOhmsLaw},
      {"vd", "12\n\n10k\n10k\n", kDivider},
      {"VDx", "12\n\n10k\n10k\n", kDivider},
      {"creact", "\n1u\n1k\n", kCapacitive},
      {"CReactance", "\n1u\n1k\n", kCapacitive},
      {"lreact", "\n10m\n1k\n", kInductive},
      {"LReact2", "\n10m\n1k\n", kInductive},
      {"presistor", "100\n100\n\n", parallel},
      {"Presistors", "100\n100\n\n", parallel},
      {"scap", "100\n100\n\n", parallel},
      {"SCAPx", "100\n100\n\n", parallel},
      {"scap", "10u\n10u\n\n", std::string(kList) + "Result:5.000u\n"},
      {"sresistor", "100\n100\n\n", series},
      {"SResistors", "100\n100\n\n", series},
      {"pcap", "100\n100\n\n", series},
      {"PCAPS", "100\n100\n\n", series},
      {"pcap", "10u\n22u\n\n", std::string(kList) + "Result:32.000u\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(RunDialogue(std::string(c.line) + "\n" + c.answers), c.transcript);
  }
}

TEST(RunCommandLine, WritesBadCommandForALineThatSelectsNothing) {
  EXPECT_EQ(RunDialogue("ad\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue(" help\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue("\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue("sresist\n"), "Bad command\n");
}

// Both lines select the exit entry by score, yet the session goes on and reports them like an
// unknown word, so a slip of the keys cannot end it.
TEST(RunCommandLine, TreatsTheExitEntryWithoutEndingAsBadCommand) {
  EXPECT_EQ(RunDialogue("exitnow\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue("exit now\n"), "Bad command\n");
}

TEST(RunCommandLine, EndsOnExitInAnyCaseWithBlanksAround) {
  const char* lines[] = {"exit", "EXIT", "Exit", "  exit\t", "\texit  ", "exit\r"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // The transcript stops after the first prompt, which shows that the help line behind the exit
    // was never run. Blanks in front are accepted here, unlike for other commands, where " help"
    // is a bad command.
    EXPECT_EQ(RunSessionText(std::string(line) + "\nhelp\n"), std::string(kBanner) + "Tarvex>");
  }
}

}  // namespace
