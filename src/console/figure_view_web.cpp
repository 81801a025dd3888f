#include <ostream>
#include <string_view>

#include "console/figure_view.h"
#include "console/page_imports.h"
#include "console/terminal_colors.h"

namespace {

/// The page draws the figures beside its terminal, which shows colours as a terminal does. Each
/// figure goes to Module.tarvexFigure as an object whose numbers are texts the dialogue wrote,
/// each with its unit (the numbers in seconds only give the drawing its scale):
///   {kind: 'resistor', bands: [{color: 4, name: 'Yellow'}, ...],
///    resistance: {text: '4.700k', unit: 'Ω'}, tolerance: {text: '5', unit: '%'}}
///   {kind: 'astable', high: {seconds, text: '76.246m', unit: 's'}, low: {seconds, text, unit},
///    period: {text, unit}}
///   {kind: 'monostable', pulse: {seconds, text: '1.100 ', unit: 's'}}
/// and null for nothing to show. A text ends in its prefix letter, a blank where there is none.
class PageFigureView final : public FigureView {
 public:
  void Show(const Figure& figure) override { PageShowFigure(figure); }
  void WriteColorName(std::ostream& out, std::string_view name, BandColor color) override {
    WriteInColor(out, name, color);
  }
};

}  // namespace

std::unique_ptr<FigureView> OpenFigureView() { return std::make_unique<PageFigureView>(); }
