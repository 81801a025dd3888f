#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

std::string Selected(const std::string& line) {
  const TCommandList& commands = Commands();
  const int p = SelectCommand(commands, line);
  return p < 0 ? "none" : std::string(commands[static_cast<size_t>(p)].word);
}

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

TEST(RunCommandLine, WritesBadCommandForALineThatSelectsNothing) {
  EXPECT_EQ(RunDialogue("ad\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue(" help\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue("\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue("sresist\n"), "Bad command\n");
}

TEST(RunCommandLine, TreatsTheExitEntryWithoutEndingAsBadCommand) {
  EXPECT_EQ(RunDialogue("exitnow\n"), "Bad command\n");
  EXPECT_EQ(RunDialogue("exit now\n"), "Bad command\n");
}

TEST(RunCommandLine, EndsOnExitInAnyCaseWithBlanksAround) {
  const char* lines[] = {"exit", "EXIT", "Exit", "  exit\t", "\texit  ", "exit\r"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(RunSessionText(std::string(line) + "\nhelp\n"), std::string(kBanner) + "Tarvex>");
  }
}

}  // namespace
