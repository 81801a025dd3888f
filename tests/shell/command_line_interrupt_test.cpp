/*
 * Runs whole sessions on a scripted line source instead of a stream, to check what the command
 * loop does when a read is interrupted or the source runs dry. The script supplies each read's
 * status and text, while the source records the prompts and read kinds it was given and a view
 * records the figures. An interrupt abandons the current dialogue and returns to the command
 * prompt, whereas the end of the script ends the session. The last test separately pins the text
 * form of each read kind.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/console.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "support/recording_view.h"
#include "support/scripted_source.h"
#include "support/session.h"
#include "support/test_directory.h"

namespace {

// The input stream is empty on purpose: every answer has to come from the source. Prompts go to
// the source too, so the returned text holds only what the session itself writes.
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
  // Two equal prompts show that the interrupted read was followed by a new command read and not by
  // the end of the session.
  EXPECT_EQ(source.prompts, (std::vector<std::string>{"Tarvex>", "Tarvex>"}));
}

TEST(RunCommandLine, AnInterruptedDialogueClearsThePicture) {
  // The picture of the answer before belongs to no answer of the abandoned dialogue.
  ScriptedSource source({{ReadStatus::kLine, "led"},
                         {ReadStatus::kLine, "5"},
                         {ReadStatus::kLine, "2"},
                         {ReadStatus::kLine, "20"},
                         {ReadStatus::kLine, "vd"},
                         {ReadStatus::kLine, "12"},
                         {ReadStatus::kInterrupted, ""},
                         {ReadStatus::kLine, "exit"}});
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  console.set_line_source(&source);
  RecordingView view;
  console.set_figure_view(&view);
  RunSession(console);
  // Led leaves the circuit, the interrupt inside vd replaces it with no figure, and the end of the
  // session sends no figure again. The count is asserted first because the lines below index the
  // list.
  ASSERT_EQ(view.figures.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<CircuitFigure>(view.figures[0]));
  EXPECT_TRUE(std::holds_alternative<NoFigure>(view.figures[1]));
  EXPECT_TRUE(std::holds_alternative<NoFigure>(view.figures[2]));  // the session's end
}

TEST(RunCommandLine, AnInterruptedDialogueReturnsToTheCommandPrompt) {
  // The first question of the dialogue is interrupted: the next read is the command prompt, not
  // the dialogue's second question.
  ScriptedSource source({{ReadStatus::kLine, "ohmslaw"},
                         {ReadStatus::kInterrupted, ""},
                         {ReadStatus::kLine, "exit"}});
  RunWith(source);
  // The prompts are the command line, the first question of ohmslaw, and the command line again;
  // the assertion keeps the index 2 below in range.
  ASSERT_EQ(source.prompts.size(), 3u);
  EXPECT_EQ(source.prompts[2], "Tarvex>");
}

// The script holds one line, so the second command prompt finds nothing left and the session
// finishes without an exit. The near miss "hxlp" still runs help, whose text proves that the line
// was handled.
TEST(RunCommandLine, TheEndOfTheSourceEndsTheSession) {
  ScriptedSource source({{ReadStatus::kLine, "hxlp"}});
  const std::string out = RunWith(source);
  EXPECT_NE(out.find("Heres all 18 commands:\n"), std::string::npos);
  EXPECT_EQ(source.prompts, (std::vector<std::string>{"Tarvex>", "Tarvex>"}));
}

TEST(RunCommandLine, SaysWhichAnswerEachReadIsFor) {
  // The source gives keys their meaning by the kind (Ctrl-D ends the session only at a command
  // line; the page offers the keys that fit the answer).
  const struct {
    const char* line;
    ReadKind kind;
  } reads[] = {
      {"ohmslaw", ReadKind::kCommand}, {"", ReadKind::kQuantity},
      {"20m", ReadKind::kQuantity},    {"600", ReadKind::kQuantity},
      {"rcode", ReadKind::kCommand},   {"472A", ReadKind::kColorCode},
      {"adc", ReadKind::kCommand},     {"5", ReadKind::kQuantity},
      {"8", ReadKind::kInteger},       {"", ReadKind::kInteger},
      {"2.5", ReadKind::kNumber},      {"mono", ReadKind::kCommand},
      {"x", ReadKind::kAnswer},        {"vreg", ReadKind::kCommand},
      {"f", ReadKind::kChoice},        {"-1", ReadKind::kFileNumber},
      {"led", ReadKind::kCommand},     {"5", ReadKind::kQuantity},
      {"2", ReadKind::kQuantity},      {"20", ReadKind::kNumber},
      {"exit", ReadKind::kCommand},
  };
  // Script and expectation grow from the same table row, so they cannot drift apart. A dialogue
  // that asks one question more or fewer shifts all later kinds and fails the comparison.
  ScriptedSource::Script script;
  std::vector<ReadKind> expected;
  for (const auto& read : reads) {
    script.emplace_back(ReadStatus::kLine, read.line);
    expected.push_back(read.kind);
  }
  const TestDirectory directory;
  // The file must exist for the "f" answer to lead to a number question; without a match no number
  // is read, and the "-1" would be taken by a different read.
  directory.WriteFile("lm317.vrg", "Vref=1.25\n");
  ScriptedSource source(script);
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out, {}, directory.path());
  console.set_line_source(&source);
  RunSession(console);
  // The transcript is printed on a mismatch, which shows at which question the script and the
  // session parted.
  EXPECT_EQ(source.kinds, expected) << out.str();
}

// These strings are an interface to the page, so changing one here means changing what the page
// expects.
TEST(ReadKindName, NamesEachKindAsThePageIsTold) {
  const std::pair<ReadKind, std::string_view> names[] = {
      {ReadKind::kCommand, "command"},        {ReadKind::kQuantity, "quantity"},
      {ReadKind::kNumber, "number"},          {ReadKind::kInteger, "integer"},
      {ReadKind::kColorCode, "color-code"},   {ReadKind::kChoice, "choice"},
      {ReadKind::kFileNumber, "file-number"}, {ReadKind::kAnswer, "answer"},
  };
  for (const auto& [kind, name] : names) EXPECT_EQ(ReadKindName(kind), name);
}

}  // namespace
