#include "shell/command_line.h"

#include <string>

#include "console/text.h"
#include "shell/matcher.h"

int SelectCommand(const TCommandList& commands, std::string_view line) {
  // The common line is a word typed exactly, which selects its own entry: no later word comes
  // near enough to it to reach its threshold (the tests hold every word and its variants to
  // the scores).
  const int typed = FindTypedWord(commands, line);
  return typed >= 0 ? typed : SelectCommandByScore(commands, line);
}

int SelectCommandByScore(const TCommandList& commands, std::string_view line) {
  int selected = -1;
  for (size_t p = 0; p < commands.size(); ++p) {
    const Quantity score = MatchPercent(line, commands[p].word);
    if (!(commands[p].command.threshold > score)) selected = static_cast<int>(p);
  }
  return selected;
}

int FindTypedWord(const TCommandList& commands, std::string_view line) {
  while (!line.empty() && static_cast<unsigned char>(line.back()) <= 32) line.remove_suffix(1);
  if (line.empty()) return -1;
  const char first = ToLowerAscii(line[0]);
  int p = 0;
  for (const TCommandEntry& entry : commands) {
    // Most words differ from the line in length or first letter, seen without a call.
    if (entry.word.size() == line.size() && ToLowerAscii(entry.word[0]) == first &&
        EqualsIgnoringCase(line, entry.word)) {
      return p;
    }
    ++p;
  }
  return -1;
}

namespace {

bool ReadAndRun(Console& console) {
  std::string line;
  if (!console.ReadLine(kCommandPrompt, line, ReadKind::kCommand)) return false;
  if (EqualsIgnoringCase(Trim(line), "exit")) return false;

  const TCommandList& commands = Commands();
  const int selected = SelectCommand(commands, line);
  // An answer without a picture (help, a bad command, a command that computed nothing) leaves
  // none of an earlier answer.
  const unsigned long figures_before = console.figures_shown();
  // "exit now" selects the exit entry, which has nothing to run: it was no command either.
  if (selected < 0 || commands[static_cast<size_t>(selected)].command.proc == nullptr) {
    console.WriteLine("Bad command");
  } else {
    commands[static_cast<size_t>(selected)].command.proc(console);
  }
  if (console.figures_shown() == figures_before) console.Show(NoFigure{});
  // A handler may have met the end of the input with blank answers; the session ends with it.
  return !console.at_end();
}

}  // namespace

bool RunCommandLine(Console& console) {
  try {
    return ReadAndRun(console);
  } catch (const InputInterrupted&) {
    // Ctrl-C on a terminal abandons the line or the dialogue under way; handlers hold their state
    // in locals, so unwinding them is safe. What was shown belongs to an earlier answer.
    console.Show(NoFigure{});
    return true;
  }
}
