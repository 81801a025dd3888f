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

TEST(RunCommandLine, SaysWhichReadsAreCommandLines) {
  // The source gives Ctrl-D its meaning by the kind: only the command prompt's read is a command
  // line, every question of a dialogue is an answer.
  ScriptedSource source({{ReadStatus::kLine, "ohmslaw"},
                         {ReadStatus::kLine, ""},
                         {ReadStatus::kLine, "20m"},
                         {ReadStatus::kLine, "600"},
                         {ReadStatus::kLine, "vreg"},
                         {ReadStatus::kLine, "x"},
                         {ReadStatus::kLine, "exit"}});
  RunWith(source);
  const std::vector<ReadKind> expected = {ReadKind::kCommand, ReadKind::kAnswer,  ReadKind::kAnswer,
                                          ReadKind::kAnswer,  ReadKind::kCommand, ReadKind::kAnswer,
                                          ReadKind::kCommand};
  EXPECT_EQ(source.kinds, expected);
}

}  // namespace
