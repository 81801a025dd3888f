#include <emscripten.h>

#include <cstddef>
#include <string>
#include <variant>

#include "console/figure_view.h"
#include "console/terminal_colors.h"

namespace {

// Each figure goes to the page as an object; Module.tarvexFigure draws it (null: nothing).
// clang-format off
EM_JS(void, HandResistorToPage, (const char* colors, const char* names, std::size_t names_size,
                                 double ohms, double tolerance), {
  const keys = UTF8ToString(colors);
  const bands = UTF8ToString(names, names_size).split('\n').map(
      (name, i) => ({ color: parseInt(keys[i], 16), name }));
  if (Module.tarvexFigure) Module.tarvexFigure({ kind: 'resistor', bands, ohms, tolerance });
});

EM_JS(void, HandAstableToPage, (double high, double low, double period), {
  if (Module.tarvexFigure) Module.tarvexFigure({ kind: 'astable', high, low, period });
});

EM_JS(void, HandMonostableToPage, (double pulse), {
  if (Module.tarvexFigure) Module.tarvexFigure({ kind: 'monostable', pulse });
});

EM_JS(void, ClearPageFigure, (), {
  if (Module.tarvexFigure) Module.tarvexFigure(null);
});
// clang-format on

/// The page draws the figures beside its terminal, which shows colours as a terminal does.
class PageFigureView final : public TerminalColorView {
 public:
  void Show(const Figure& figure) override {
    std::visit([](const auto& shown) { HandOver(shown); }, figure);
  }

 private:
  static void HandOver(const NoFigure&) { ClearPageFigure(); }
  static void HandOver(const ResistorFigure& figure) {
    std::string colors;
    std::string names;
    for (const ColorBand& band : figure.bands) {
      colors += "0123456789AB"[static_cast<int>(band.color)];
      if (!names.empty()) names += '\n';
      names += band.name;
    }
    HandResistorToPage(colors.c_str(), names.data(), names.size(), figure.ohms,
                       figure.tolerance_percent);
  }
  static void HandOver(const AstableFigure& figure) {
    HandAstableToPage(figure.high_seconds, figure.low_seconds, figure.period_seconds);
  }
  static void HandOver(const MonostableFigure& figure) {
    HandMonostableToPage(figure.pulse_seconds);
  }
};

}  // namespace

std::unique_ptr<FigureView> OpenFigureView() { return std::make_unique<PageFigureView>(); }
