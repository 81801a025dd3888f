#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/figure_view.h"
#include "console/number_settings.h"
#include "shell/startup.h"

/// A figure view that keeps every figure shown, and writes each colour name as
/// "<key:name>" so that a test sees which name went through it in which colour.
class RecordingView : public FigureView {
 public:
  void Show(const Figure& figure) override { figures.push_back(figure); }
  void WriteColorName(TextOutput& out, std::string_view name, BandColor color) override {
    out.Write("<");
    out.Write(std::to_string(static_cast<int>(color)));
    out.Write(":");
    out.Write(name);
    out.Write(">");
  }

  std::vector<Figure> figures;
};

/// What the dialogue wrote after `label` on its line ("Low Time:" gives "999.601m"); the last
/// such line of `text`.
inline std::string WrittenAfter(const std::string& text, std::string_view label) {
  const size_t at = text.rfind(label);
  if (at == std::string::npos) return "(no " + std::string(label) + ")";
  const size_t start = at + label.size();
  return text.substr(start, text.find('\n', start) - start);
}

/// Runs a whole session on `input` with `view` as the console's figure view; returns the text.
inline std::string RunSessionWithView(const std::string& input, FigureView& view,
                                      NumberSettings numbers = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out, numbers);
  console.set_figure_view(&view);
  RunSession(console);
  return out.str();
}
