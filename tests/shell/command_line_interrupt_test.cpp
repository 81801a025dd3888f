#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "support/scripted_source.h"
#include "support/session.h"

namespace {

std::string RunWith(ScriptedSource& source) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  console.set_line_source(&source);
  RunSession(console);
  return out.str();
}

TEST(RunCommandLine, AnInterruptedLineGivesTheNextPrompt) {
  ScriptedSource source({{ReadStatus::kInterrupted, ""}, {ReadStatus::kLine, "exit"}});
  // Nothing is written for the abandoned line: no "Bad command".
  EXPECT_EQ(RunWith(source), kBanner);
  EXPECT_EQ(source.prompts, (std::vector<std::string>{"Tarvex>", "Tarvex>"}));
}

TEST(RunCommandLine, AnInterruptedDialogueReturnsToTheCommandPrompt) {
  // The first question of the dialogue is interrupted: the next read is the command prompt, not
  // the dialogue's second question.
  ScriptedSource source({{ReadStatus::kLine, "ohmslaw"},
                         {ReadStatus::kInterrupted, ""},
                         {ReadStatus::kLine, "exit"}});
  RunWith(source);
  ASSERT_EQ(source.prompts.size(), 3u);
  EXPECT_EQ(source.prompts[2], "Tarvex>");
}

TEST(RunCommandLine, TheEndOfTheSourceEndsTheSession) {
  ScriptedSource source({{ReadStatus::kLine, "hxlp"}});
  const std::string out = RunWith(source);
  EXPECT_NE(out.find("Heres all 18 commands:\n"), std::string::npos);
  EXPECT_EQ(source.prompts, (std::vector<std::string>{"Tarvex>", "Tarvex>"}));
}

}  // namespace
