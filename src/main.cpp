#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/standard_streams.h"
#include "shell/command_line.h"
#include "shell/registry.h"
#include "shell/startup.h"

int main() {
  std::ios::sync_with_stdio(false);
  // The console flushes a prompt itself when the read would wait; a tie would flush every time.
  std::cin.tie(nullptr);
  const StandardStreams standard_streams;
  Console console(std::cin, std::cout);
  // On a terminal a line editor reads the lines; from a pipe or a file they are read plainly.
  std::vector<std::string> words;
  for (const TCommandEntry& entry : Commands()) words.emplace_back(entry.word);
  const std::unique_ptr<LineSource> editor =
      OpenLineEditor(std::string(kCommandPrompt), std::move(words));
  console.set_line_source(editor.get());
  CreateDataDirectory(console);
  RunSession(console);
  return 0;
}
