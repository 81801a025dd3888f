#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "support/session.h"

namespace {

/// Plays back scripted reads and records the prompt of each.
class ScriptedSource : public LineSource {
 public:
  explicit ScriptedSource(std::vector<std::pair<ReadStatus, std::string>> script)
      : script_(std::move(script)) {}

  ReadStatus ReadLine(std::string_view prompt, std::string& line) override {
    prompts.emplace_back(prompt);
    if (next_ == script_.size()) return ReadStatus::kEnd;
    line = script_[next_].second;
    return script_[next_++].first;
  }

  std::vector<std::string> prompts;

 private:
  std::vector<std::pair<ReadStatus, std::string>> script_;
  size_t next_ = 0;
};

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
