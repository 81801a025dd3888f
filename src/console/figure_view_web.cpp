#include <string_view>

#include "console/figure_view.h"
#include "console/page_imports.h"
#include "console/terminal_colors.h"

namespace {

/// The page draws the figures beside its terminal, which shows colours as a terminal does. Each
/// figure goes to the page as one JSON text (FigureJson) whose numbers are texts the dialogue
/// wrote.
class PageFigureView final : public FigureView {
 public:
  void Show(const Figure& figure) override { PageShowFigure(figure); }
  void WriteColorName(TextOutput& out, std::string_view name, BandColor color) override {
    WriteInColor(out, name, color);
  }
};

}  // namespace

std::unique_ptr<FigureView> OpenFigureView() { return std::make_unique<PageFigureView>(); }
