#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/figure.h"
#include "support/recording_view.h"

namespace {

Figure LastFigureOf(const std::string& session) {
  RecordingView view;
  RunSessionWithView(session, view);
  EXPECT_EQ(view.figures.size(), 1u);
  return view.figures.empty() ? Figure{} : view.figures.back();
}

TEST(TimerFigures, AstableCarriesItsHighLowAndPeriodTimes) {
  const struct {
    const char* answers;
    double high;
    double low;
  } cases[] = {
      {"1k\n10k\n10u\n", 76.246e-3, 69.315e-3},
      {"10k\n10k\n1u\n", 13.863e-3, 6.931e-3},
      // A period of 0 is reported as computed; the page decides what it can draw.
      {"1k\n10k\n\n", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const Figure figure = LastFigureOf(std::string("astable\n") + c.answers);
    const auto* astable = std::get_if<AstableFigure>(&figure);
    ASSERT_NE(astable, nullptr);
    EXPECT_NEAR(astable->high_seconds, c.high, 5e-7);
    EXPECT_NEAR(astable->low_seconds, c.low, 5e-7);
    EXPECT_NEAR(astable->period_seconds, astable->high_seconds + astable->low_seconds, 1e-15);
  }
}

TEST(TimerFigures, MonostableCarriesThePulseGivenOrComputed) {
  const struct {
    const char* answers;
    double pulse;
  } cases[] = {
      {"t\n\n10k\n100u\n", 1.1},
      {"2\n\n1M\n1000u\n", 2000},
      {"q\n7\n\n1m\n", 7},
      {"t\n1.1\n10k\n\n", 1.1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const Figure figure = LastFigureOf(std::string("mono\n") + c.answers);
    const auto* mono = std::get_if<MonostableFigure>(&figure);
    ASSERT_NE(mono, nullptr);
    EXPECT_DOUBLE_EQ(mono->pulse_seconds, c.pulse);
  }
  // No constant, no pulse: the picture of an earlier one is cleared.
  EXPECT_TRUE(std::holds_alternative<NoFigure>(LastFigureOf("mono\nx\n")));
}

}  // namespace
