#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/figure_view.h"
#include "console/page_console.h"
#include "console/page_imports.h"
#include "regulator/data_directory.h"
#include "shell/exit_status.h"
#include "shell/page_contract.h"
#include "shell/registry.h"
#include "shell/startup.h"

// The web page's program: the console writes to the page's terminal and reads the lines the page
// edits. It links no C++ stream, which would bring every locale facet into the page's download.

namespace {

void RunInPage(PageOutput& out) {
  PageLines lines(out);
  Console console(out, lines);
  // The page learns the read kinds and the data directory's name before it places its files there.
  PageSetContract(PageContractJson(console.data_directory()));
  std::vector<std::string> words;
  for (const TCommandEntry& entry : Commands()) words.emplace_back(entry.word);
  PageSetWords(words);
  // The page draws what the handlers report and colours the colour code's legend.
  const std::unique_ptr<FigureView> view = OpenFigureView();
  console.set_figure_view(view.get());
  CreateDataDirectory(console.data_directory());
  RunSession(console);
}

}  // namespace

int main() {
  PageOutput out;
  std::exception_ptr failure;
  try {
    RunInPage(out);
  } catch (...) {
    failure = std::current_exception();
  }
  // A failure's message goes to the page's terminal after the dialogue, as a terminal shows it.
  const int status = ExitStatus(failure, out, out);
  // The page learns the status here: main goes on after each line the page hands over, so what it
  // returns then reaches no one. It returns rather than calling exit(), whose way out of the page's
  // callback is a thrown status that browsers report as an error.
  PageExited(status);
  return status;
}
