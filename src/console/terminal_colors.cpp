#include "console/terminal_colors.h"

#include <array>
#include <cstring>

namespace {

// 256-colour palette indexes, which xterm, tmux, the page's terminal and the Windows console all
// take: the background in the band's colour, the letters in black (16) or white (231).
constexpr std::array<std::string_view, kBandColorCount> kSequences = {
    "\x1b[38;5;231;48;5;16m",   // Black, white letters
    "\x1b[38;5;231;48;5;94m",   // Brown
    "\x1b[38;5;231;48;5;160m",  // Red
    "\x1b[38;5;16;48;5;208m",   // Orange
    "\x1b[38;5;16;48;5;226m",   // Yellow
    "\x1b[38;5;231;48;5;28m",   // Green
    "\x1b[38;5;231;48;5;27m",   // Blue
    "\x1b[38;5;231;48;5;92m",   // Violet
    "\x1b[38;5;16;48;5;244m",   // Gray
    "\x1b[38;5;16;48;5;231m",   // White, black letters
    "\x1b[38;5;16;48;5;178m",   // Gold
    "\x1b[38;5;16;48;5;250m",   // Silver
};

}  // namespace

bool WantsColors(const char* term, const char* no_color) {
  if (no_color != nullptr && no_color[0] != '\0') return false;
  return term == nullptr || std::strcmp(term, "dumb") != 0;
}

std::string_view ColorSequence(BandColor color) { return kSequences[static_cast<size_t>(color)]; }

void WriteInColor(TextOutput& out, std::string_view name, BandColor color) {
  out.Write(ColorSequence(color));
  out.Write(name);
  out.Write(kColorEnd);
}

void TerminalColorView::WriteColorName(TextOutput& out, std::string_view name, BandColor color) {
  WriteInColor(out, name, color);
}
