#pragma once

#include <memory>
#include <string_view>

#include "console/figure.h"
#include "console/text_output.h"

/// How an edge shows what the dialogue's text cannot: the figures handlers report, and the
/// names of band colours in their colours. A console without a view writes the names plainly
/// and shows no figure, so the dialogue's bytes are the same with every view but for the
/// colours' control sequences.
class FigureView {
 public:
  virtual ~FigureView() = default;

  virtual void Show(const Figure& figure) = 0;
  /// Writes `name` to `out`, in `color` where the edge shows colours.
  virtual void WriteColorName(TextOutput& out, std::string_view name, BandColor color) = 0;
};

/// The view of the process's standard output: the page's pictures and colours in the web page;
/// colours on a terminal that takes them (not when TERM is dumb or unset, nor when NO_COLOR is
/// set; on Windows a console that takes control sequences); null where nothing but the text
/// shows (a pipe, a file).
std::unique_ptr<FigureView> OpenFigureView();
