/*
 * Runs whole rcode sessions against a recording view and holds the reported figure against both
 * the transcript and literal expected values. A session with one command reports two figures, the
 * command's first and then the empty one of the session's end, so the size is confirmed before
 * index 0 is read. The view also wraps colour names in the text as <number:name>, which the legend
 * test expects and the last test strips off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/figure.h"
#include "support/recording_view.h"
#include "support/session.h"

namespace {

// The view dies with the call, so its figures are returned as a copy; the transcript is dropped.
std::vector<Figure> FiguresOf(const std::string& session) {
  RecordingView view;
  RunSessionWithView(session, view);
  return view.figures;
}

// Four characters are two digits, a multiplier and a tolerance; five have three digits. So 47bb is
// 47 x 0.01 = 0.47 ohm, written 470.000m, and 99998 is 999 x 10^9, written 999.000G.
TEST(ResistorColorCodeFigure, CarriesTheDecodedBandsAndTheDialoguesTexts) {
  constexpr NumberSettings kCommaNumbers{',', '.', ':'};
  const struct {
    const char* answer;
    NumberSettings numbers;
    std::vector<std::string> names;
    // Digits 0 to 9 keep their value as the colour number; A is 10 (gold) and B is 11 (silver).
    std::vector<int> colors;
    const char* resistance;
    const char* tolerance;
  } cases[] = {
      {"472A", {}, {"Yellow", "Violet", "Red", "Gold"}, {4, 7, 2, 10}, "4.700k", "5"},
      {"472a", {}, {"Yellow", "Violet", "Red", "Gold"}, {4, 7, 2, 10}, "4.700k", "5"},
      {"10011", {}, {"Brown", "Black", "Black", "Brown", "Brown"}, {1, 0, 0, 1, 1}, "1.000k", "1"},
      // Gold and silver multipliers: below one ohm the prefix is milli.
      {"47AB", {}, {"Yellow", "Violet", "Gold", "Silver"}, {4, 7, 10, 11}, "4.700 ", "10"},
      {"47bb", {}, {"Yellow", "Violet", "Silver", "Silver"}, {4, 7, 11, 11}, "470.000m", "10"},
      {"47bb",
       kCommaNumbers,
       {"Yellow", "Violet", "Silver", "Silver"},
       {4, 7, 11, 11},
       "470,000m",
       "10"},
      {"99998",
       {},
       {"White", "White", "White", "White", "Gray"},
       {9, 9, 9, 9, 8},
       "999.000G",
       "0.05"},
      {"99998",
       kCommaNumbers,
       {"White", "White", "White", "White", "Gray"},
       {9, 9, 9, 9, 8},
       "999,000G",
       "0,05"},
      {"3566", {}, {"Orange", "Green", "Blue", "Blue"}, {3, 5, 6, 6}, "35.000M", "0.25"},
      {"1097", {}, {"Brown", "Black", "White", "Violet"}, {1, 0, 9, 7}, "10.000G", "0.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    RecordingView view;
    const std::string text =
        RunSessionWithView(std::string("rcode\n") + c.answer + "\n", view, c.numbers);
    ASSERT_EQ(view.figures.size(), 2u);
    const auto* circuit = std::get_if<CircuitFigure>(&view.figures[0]);
    ASSERT_NE(circuit, nullptr);
    const auto* resistor = std::get_if<ResistorFigure>(&circuit->drawing);
    ASSERT_NE(resistor, nullptr);
    std::vector<std::string> names;
    std::vector<int> colors;
    for (const ColorBand& band : resistor->bands) {
      names.push_back(band.name);
      colors.push_back(static_cast<int>(band.color));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(colors, c.colors);
    EXPECT_EQ(resistor->resistance.number, WrittenAfter(text, "Resistance:"));
    // The dialogue writes the sign right after the number, while the figure keeps it apart as the
    // unit, so it is put back here.
    EXPECT_EQ(resistor->tolerance.number + "%", WrittenAfter(text, "Tolerance: "));
    EXPECT_EQ(resistor->resistance.number, c.resistance);
    EXPECT_EQ(resistor->tolerance.number, c.tolerance);
    // The UTF-8 bytes of the capital omega, U+03A9.
    EXPECT_EQ(resistor->resistance.unit, "\xCE\xA9");
    EXPECT_EQ(resistor->tolerance.unit, "%");
  }
}

TEST(ResistorColorCodeFigure, ACodeThatDoesNotDecodeClearsThePicture) {
  // The last answer is a good code with a blank after it: the code is not trimmed before decoding.
  for (const char* answer : {"", "1234567", "47C2", "4g2a", "A72B", "47A2B", "472A "}) {
    SCOPED_TRACE(answer);
    const std::vector<Figure> figures = FiguresOf(std::string("rcode\n") + answer + "\n");
    ASSERT_EQ(figures.size(), 2u);  // the command's, then the session end's
    EXPECT_TRUE(std::holds_alternative<NoFigure>(figures[0]));
  }
}

TEST(ResistorColorCodeFigure, TheLegendWritesEachNameThroughTheView) {
  RecordingView view;
  const std::string text = RunSessionWithView("rcode\n472A\n", view);
  EXPECT_NE(
      text.find("\n0=<0:Black>,1=<1:Brown>,2=<2:Red>,3=<3:Orange>,4=<4:Yellow>,5=<5:Green>,"
                "6=<6:Blue>,7=<7:Violet>,8=<8:Gray>,9=<9:White>,A=<10:Gold>,B=<11:Silver>,\n"),
      std::string::npos)
      << text;
}

TEST(ResistorColorCodeFigure, AViewChangesNoByteOutsideTheColourNames) {
  // The recording view marks each name; without the marks the text is the plain transcript.
  const std::string session =
      "rcode\n472A\nrcode\n47C2\nastable\n1k\n10k\n10u\nmono\nt\n\n10k\n100u\n"
      "mono\nx\nexit\n";
  RecordingView view;
  std::string marked = RunSessionWithView(session, view);
  // For "<4:Yellow>" the first erase takes "<4:" and the second the ">", leaving "Yellow". The
  // search goes on from the same position, which is now the start of the bare name.
  for (size_t at = marked.find('<'); at != std::string::npos; at = marked.find('<', at)) {
    const size_t colon = marked.find(':', at);
    marked.erase(at, colon + 1 - at);
    marked.erase(marked.find('>', at), 1);
  }
  EXPECT_EQ(marked, RunSessionText(session));
  // One for each command, and the session's end clears the picture.
  EXPECT_EQ(view.figures.size(), 6u);
}

}  // namespace
