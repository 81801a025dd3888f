#pragma once

#include <string_view>

#include "console/figure_view.h"
#include "console/text_output.h"

/// Whether the console's edge writes colours on a terminal: not when `term` (the TERM variable)
/// is "dumb", nor when `no_color` (the NO_COLOR variable) is set to anything but empty. A null
/// pointer is a variable that is not set.
bool WantsColors(const char* term, const char* no_color);

/// The control sequence that starts writing in `color`: the colour's swatch as the background,
/// with black or white letters on it, so that every name shows on a dark or a light terminal.
std::string_view ColorSequence(BandColor color);
/// Ends what ColorSequence started. The erase to the end of the line after it clears what a
/// terminal filled with the swatch's colour when the name wrapped onto a new line (a terminal
/// fills a new line with the background colour of that moment).
inline constexpr std::string_view kColorEnd = "\x1b[0m\x1b[K";

/// Writes `name` in `color`: its ColorSequence, the name, kColorEnd.
void WriteInColor(TextOutput& out, std::string_view name, BandColor color);

/// The view of a colour terminal: band colours' names in their colours, figures not shown.
class TerminalColorView : public FigureView {
 public:
  void Show(const Figure&) override {}
  void WriteColorName(TextOutput& out, std::string_view name, BandColor color) override;
};
