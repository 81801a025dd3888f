#include <unistd.h>

#include <cstdlib>

#include "console/figure_view.h"
#include "console/terminal_colors.h"

std::unique_ptr<FigureView> OpenFigureView() {
  if (isatty(STDOUT_FILENO) == 0) return nullptr;
  // A terminal that does not say what it is may not take colours.
  const char* term = std::getenv("TERM");
  if (term == nullptr || !WantsColors(term, std::getenv("NO_COLOR"))) return nullptr;
  return std::make_unique<TerminalColorView>();
}
