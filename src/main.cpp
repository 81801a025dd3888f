#include <exception>
#include <iostream>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_streams.h"
#include "console/figure_view.h"
#include "console/line_editor.h"
#include "console/standard_streams.h"
#include "regulator/data_directory.h"
#include "shell/command_line.h"
#include "shell/exit_status.h"
#include "shell/registry.h"
#include "shell/startup.h"

namespace {

void RunTarvex(std::istream& in, std::ostream& out) {
  Console console(in, out);
  // On a terminal a line editor reads the lines; from a pipe or a file they are read plainly.
  std::vector<std::string> words;
  for (const TCommandEntry& entry : Commands()) words.emplace_back(entry.word);
  const std::unique_ptr<LineSource> editor = OpenLineEditor(std::move(words));
  console.set_line_source(editor.get());
  // A colour terminal colours the colour code's legend.
  const std::unique_ptr<FigureView> view = OpenFigureView();
  console.set_figure_view(view.get());
  CreateDataDirectory(console.data_directory());
  RunSession(console);
}

}  // namespace

int main() {
  // The console flushes a prompt itself when the read would wait; a failed read or write ends
  // the session with the reason (ExitStatus).
  const StandardStreams standard;
  std::istream in(standard.input());
  std::ostream out(standard.output());
  std::exception_ptr failure;
  try {
    RunTarvex(in, out);
  } catch (...) {
    failure = std::current_exception();
  }
  StreamOutput output(out);
  StreamOutput errors(std::cerr);
  return ExitStatus(failure, output, errors);
}
