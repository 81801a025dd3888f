#include <windows.h>

#include <cstdlib>

#include "console/figure_view.h"
#include "console/terminal_colors.h"

namespace {

/// Colours on a console that takes control sequences (virtual-terminal processing), which it
/// turns on while it exists and puts back after.
class ConsoleColorView final : public TerminalColorView {
 public:
  ConsoleColorView(HANDLE console, DWORD previous_mode)
      : console_(console), previous_mode_(previous_mode) {}
  ~ConsoleColorView() override { SetConsoleMode(console_, previous_mode_); }
  ConsoleColorView(const ConsoleColorView&) = delete;
  ConsoleColorView& operator=(const ConsoleColorView&) = delete;

 private:
  HANDLE console_;
  DWORD previous_mode_;
};

}  // namespace

std::unique_ptr<FigureView> OpenFigureView() {
  // Windows sets no TERM: only one that says "dumb" counts.
  if (!WantsColors(std::getenv("TERM"), std::getenv("NO_COLOR"))) return nullptr;
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(output, &mode)) return nullptr;  // a pipe or a file
  // An older console without the mode refuses it, and gets no colours.
  if (!SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) return nullptr;
  return std::make_unique<ConsoleColorView>(output, mode);
}
