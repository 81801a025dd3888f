#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/figure.h"
#include "support/recording_view.h"

namespace {

constexpr NumberSettings kCommaDecimals{',', '.', ':'};

struct Shown {
  std::string text;
  Figure figure;
};

/// The figure of the session's one command; the session's end then clears the picture.
Shown ShownBy(const std::string& session, NumberSettings numbers = {}) {
  RecordingView view;
  std::string text = RunSessionWithView(session, view, numbers);
  EXPECT_EQ(view.figures.size(), 2u);
  EXPECT_TRUE(view.figures.empty() || std::holds_alternative<NoFigure>(view.figures.back()));
  return {std::move(text), view.figures.empty() ? Figure{} : view.figures.front()};
}

/// The drawing of a figure's kind, or null for another figure.
template <typename Drawing>
const Drawing* DrawingOf(const Figure& figure) {
  const auto* circuit = std::get_if<CircuitFigure>(&figure);
  return circuit == nullptr ? nullptr : std::get_if<Drawing>(&circuit->drawing);
}

TEST(TimerFigures, AstableSaysItsTimesInTheDialoguesCharacters) {
  const struct {
    const char* answers;
    NumberSettings numbers;
    const char* high;
    const char* low;
    const char* period;  // written as the others, though the dialogue does not write it
    double high_seconds;
    double low_seconds;
  } cases[] = {
      {"1k\n10k\n10u\n", {}, "76.246m", "69.315m", "145.561m", 76.246e-3, 69.315e-3},
      // Just short of a second: the prefix is chosen before the rounding, and no prefix is a blank.
      {"1k\n1.44212M\n1u\n", {}, "1.000 ", "999.601m", "2.000 ", 1.000294, 0.999601},
      {"1k\n1,44212M\n1u\n", kCommaDecimals, "1,000 ", "999,601m", "2,000 ", 1.000294, 0.999601},
      {"10k\n10k\n1u\n", {}, "13.863m", "6.931m", "20.794m", 13.863e-3, 6.931e-3},
      // Beyond a thousand in the largest prefix: grouped as the dialogue groups.
      {"1M\n1M\n1G\n", {}, "1,386.294T", "693.147T", "2,079.442T", 1.386294e15, 0.693147e15},
      {"1M\n1M\n1G\n", kCommaDecimals, "1.386,294T", "693,147T", "2.079,442T", 1.386294e15,
       0.693147e15},
      // A period of 0 is reported as computed; the page decides what it can draw.
      {"1k\n10k\n\n", {}, ".000p", ".000p", ".000p", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const Shown shown = ShownBy(std::string("astable\n") + c.answers, c.numbers);
    const auto* astable = DrawingOf<AstableFigure>(shown.figure);
    ASSERT_NE(astable, nullptr);
    EXPECT_EQ(astable->high.number, WrittenAfter(shown.text, "High Time:"));
    EXPECT_EQ(astable->low.number, WrittenAfter(shown.text, "Low Time:"));
    EXPECT_EQ(astable->high.number, c.high);
    EXPECT_EQ(astable->low.number, c.low);
    EXPECT_EQ(astable->period.number, c.period);
    for (const FigureText* time : {&astable->high, &astable->low, &astable->period}) {
      EXPECT_EQ(time->unit, "s");
    }
    EXPECT_NEAR(astable->high_seconds, c.high_seconds, 5e-7 * (1 + c.high_seconds));
    EXPECT_NEAR(astable->low_seconds, c.low_seconds, 5e-7 * (1 + c.low_seconds));
  }
}

TEST(TimerFigures, MonostableSaysItsPulseInTheDialoguesCharacters) {
  const struct {
    const char* answers;
    NumberSettings numbers;
    const char* pulse;
    double seconds;
  } cases[] = {
      {"t\n\n10k\n100u\n", {}, "1.100 ", 1.1},
      // Half a microsecond past 1.2345 ms rounds away from zero, on 18 digits.
      {"1\n\n1.2345\n1m\n", {}, "1.235m", 1.2345e-3},
      // Rounds up into the next prefix's range, yet keeps the prefix chosen before rounding.
      {"1\n\n0.9999996\n1\n", {}, "1,000.000m", 0.9999996},
      {"1\n\n0,9999996\n1\n", kCommaDecimals, "1.000,000m", 0.9999996},
      {"2\n\n1M\n1000u\n", {}, "2.000k", 2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const Shown shown = ShownBy(std::string("mono\n") + c.answers, c.numbers);
    const auto* mono = DrawingOf<MonostableFigure>(shown.figure);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->pulse.number, WrittenAfter(shown.text, "Time Period:"));
    EXPECT_EQ(mono->pulse.number, c.pulse);
    EXPECT_EQ(mono->pulse.unit, "s");
    EXPECT_DOUBLE_EQ(mono->pulse_seconds, c.seconds);
  }
}

TEST(TimerFigures, MonostableWritesATypedPulseAsAComputedOne) {
  // The dialogue does not write a period that was typed: the figure writes it as it would.
  const struct {
    const char* answers;
    const char* pulse;
    double seconds;
  } cases[] = {
      {"q\n7\n\n1m\n", "7.000 ", 7},
      {"t\n1.1\n10k\n\n", "1.100 ", 1.1},
      {"t\n1.2345m\n10k\n\n", "1.235m", 1.2345e-3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const Shown shown = ShownBy(std::string("mono\n") + c.answers);
    const auto* mono = DrawingOf<MonostableFigure>(shown.figure);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->pulse.number, c.pulse);
    EXPECT_DOUBLE_EQ(mono->pulse_seconds, c.seconds);
  }
}

TEST(TimerFigures, ATimeBeyondThePicturesNumbersShowsNoPicture) {
  // The dialogue answers in 80 bits; a double cannot hold the times, so there is no picture.
  for (const char* session : {"astable\n1k\n10k\n1e4000\n", "astable\n1e4000\n1e400\n1\n",
                              "mono\nt\n\n1e4000\n1e400\n", "mono\n1\n1e4000\n\n\n"}) {
    SCOPED_TRACE(session);
    const Shown shown = ShownBy(session);
    EXPECT_TRUE(std::holds_alternative<NoFigure>(shown.figure));
  }
  EXPECT_EQ(WrittenAfter(ShownBy("astable\n1k\n10k\n1e4000\n").text, "Low Time:"),
            "6.93147180559945E3991T");
}

TEST(TimerFigures, MonostableWithoutAConstantClearsThePicture) {
  EXPECT_TRUE(std::holds_alternative<NoFigure>(ShownBy("mono\nx\n").figure));
}

}  // namespace
