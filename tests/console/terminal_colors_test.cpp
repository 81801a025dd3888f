/*
 * Checks when colors are wanted, from the values of TERM and NO_COLOR, and what the color view
 * adds to the rcode legend. The legend test takes the sequences out again and expects exactly the
 * text of a run without the view.
 */
#include "console/terminal_colors.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/recording_view.h"
#include "support/session.h"

namespace {

TEST(TerminalColors, WantedUnlessTheTerminalIsDumbOrNoColorIsSet) {
  const struct {
    const char* term;
    const char* no_color;
    bool wanted;
  } cases[] = {
      {"xterm-256color", nullptr, true},
      {"screen", nullptr, true},
      {nullptr, nullptr, true},  // Windows sets no TERM
      {"dumb", nullptr, false},
      {"xterm", "1", false},
      {"xterm", "0", false},  // any value but empty
      {"xterm", "", true},
  };
  for (const auto& c : cases) {
    // Either value may be null, which must not reach std::string.
    SCOPED_TRACE(std::string(c.term ? c.term : "(unset)") + " / " +
                 (c.no_color ? c.no_color : "(unset)"));
    EXPECT_EQ(WantsColors(c.term, c.no_color), c.wanted);
  }
}

TEST(TerminalColors, TheLegendInColourIsThePlainLegendWithSequencesAroundEachName) {
  TerminalColorView view;
  std::string colored = RunSessionWithView("rcode\n472A\n", view);
  // 38;5 selects the text color and 48;5 the background, here black on yellow. The end sequence
  // resets both, then clears the rest of the line.
  EXPECT_NE(colored.find("4=\x1b[38;5;16;48;5;226mYellow\x1b[0m\x1b[K,"), std::string::npos);
  EXPECT_NE(colored.find("0=\x1b[38;5;231;48;5;16mBlack\x1b[0m\x1b[K,"), std::string::npos);
  // Every name is coloured, each with a sequence of its own.
  for (int color = 0; color < kBandColorCount; ++color) {
    const std::string start(ColorSequence(static_cast<BandColor>(color)));
    const size_t at = colored.find(start);
    ASSERT_NE(at, std::string::npos) << color;
    // A second hit would mean that two names share a sequence.
    EXPECT_EQ(colored.find(start, at + 1), std::string::npos) << color;
  }
  // Without the sequences it is the transcript byte for byte.
  for (int color = 0; color < kBandColorCount; ++color) {
    const std::string start(ColorSequence(static_cast<BandColor>(color)));
    // One erase per color is enough, and find cannot fail, because the loop above has proved that
    // each sequence occurs exactly once.
    colored.erase(colored.find(start), start.size());
  }
  // The end sequence is the same for each name, so it is removed until none is left.
  for (size_t at; (at = colored.find(kColorEnd)) != std::string::npos;) {
    colored.erase(at, kColorEnd.size());
  }
  EXPECT_EQ(colored, RunSessionText("rcode\n472A\n"));
}

}  // namespace
