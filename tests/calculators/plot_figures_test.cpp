#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "console/figure.h"
#include "quantity/figure_values.h"
#include "support/recording_view.h"
#include "support/session.h"

namespace {

// A plot written as lines, so that a table shows it plainly: each axis as
// "name scale tick|tick|...", the staircase's steps as "[126)" (a bracket for an end the step
// holds, a parenthesis for one it does not), and the answer's texts.
std::vector<std::string> Describe(const PlotFigure& plot) {
  std::vector<std::string> lines;
  for (const PlotAxis* axis : {&plot.x, &plot.y}) {
    std::string line = axis->name + (axis->logarithmic ? " log" : " linear");
    for (const PlotTick& tick : axis->ticks) {
      line += (&tick == &axis->ticks.front() ? " " : "|") + tick.text.number + tick.text.unit;
    }
    lines.push_back(line);
  }
  if (!plot.steps.empty()) {
    std::string line = "steps";
    for (const PlotStep& step : plot.steps) {
      line += std::string(" ") + (step.holds_from ? "[" : "(") +
              std::to_string(static_cast<long long>(step.level)) + (step.holds_to ? "]" : ")");
    }
    lines.push_back(line);
  }
  lines.push_back("answer " + plot.mark.x_text.number + plot.mark.x_text.unit + ", " +
                  plot.mark.y_text.number + plot.mark.y_text.unit);
  return lines;
}

/// Where `value` lies between `from` and `to` on an axis, 0 to 1.
double Place(const PlotAxis& axis, double value) {
  if (!axis.logarithmic) return (value - axis.from) / (axis.to - axis.from);
  return std::log10(value / axis.from) / std::log10(axis.to / axis.from);
}

/// Checks that the answer lies on the plot: on the line (a straight line on the axes' scales),
/// or on the step of its code, and within the axes' ranges.
void ExpectAnswerOnThePlot(const PlotFigure& plot) {
  const PlotMark& mark = plot.mark;
  EXPECT_GE(Place(plot.x, mark.x), 0);
  EXPECT_LE(Place(plot.x, mark.x), 1);
  EXPECT_GE(Place(plot.y, mark.y), 0);
  EXPECT_LE(Place(plot.y, mark.y), 1);
  if (plot.steps.empty()) {
    ASSERT_EQ(plot.points.size(), 2u);
    const double along = (Place(plot.x, mark.x) - Place(plot.x, plot.points[0].x)) /
                         (Place(plot.x, plot.points[1].x) - Place(plot.x, plot.points[0].x));
    const double y0 = Place(plot.y, plot.points[0].y);
    const double y1 = Place(plot.y, plot.points[1].y);
    EXPECT_NEAR(Place(plot.y, mark.y), y0 + along * (y1 - y0), 1e-9);
    return;
  }
  int holding = 0;
  for (const PlotStep& step : plot.steps) {
    EXPECT_LT(step.from, step.to);
    if (step.level != mark.y) continue;
    ++holding;
    EXPECT_TRUE(step.holds_from ? mark.x >= step.from : mark.x > step.from);
    EXPECT_TRUE(step.holds_to ? mark.x <= step.to : mark.x < step.to);
  }
  EXPECT_EQ(holding, 1);
}

TEST(PlotFigures, EachAnswerIsPlottedWithTheProgramsTexts) {
  const std::string ohm = kOhmUnit;
  const struct {
    const char* input;
    std::vector<std::string> plot;  // empty: no plot
  } cases[] = {
      {"creact\n\n1u\n1k\n",
       {"Frequency log 10.000 Hz|100.000 Hz|1.000kHz|10.000kHz|100.000kHz",
        "Reactance log 1.000 " + ohm + "|10.000 " + ohm + "|100.000 " + ohm + "|1.000k" + ohm +
            "|10.000k" + ohm + "|100.000k" + ohm,
        "answer 1kHz, 159.155 " + ohm}},
      // A computed capacitance: the line is drawn with it, through the reactance typed.
      {"creact\n159.155\n\n1k\n",
       {"Frequency log 10.000 Hz|100.000 Hz|1.000kHz|10.000kHz|100.000kHz",
        "Reactance log 1.000 " + ohm + "|10.000 " + ohm + "|100.000 " + ohm + "|1.000k" + ohm +
            "|10.000k" + ohm + "|100.000k" + ohm,
        "answer 1kHz, 159.155" + ohm}},
      // Divisions by 0, nothing computed, a value no logarithmic scale holds: no plot.
      {"creact\n\n\n1k\n", {}},
      {"creact\n\n1u\n\n", {}},
      {"creact\n100\n1u\n1k\n", {}},
      {"creact\n\n-1u\n1k\n", {}},
      {"lreact\n\n10m\n1k\n",
       {"Frequency log 10.000 Hz|100.000 Hz|1.000kHz|10.000kHz|100.000kHz",
        "Reactance log 100.000m" + ohm + "|1.000 " + ohm + "|10.000 " + ohm + "|100.000 " + ohm +
            "|1.000k" + ohm + "|10.000k" + ohm,
        "answer 1kHz, 62.832 " + ohm}},
      // Two answers, both 0.
      {"lreact\n\n10m\n\n", {}},
      {"lreact\n100\n\n1k\n",
       {"Frequency log 10.000 Hz|100.000 Hz|1.000kHz|10.000kHz|100.000kHz",
        "Reactance log 1.000 " + ohm + "|10.000 " + ohm + "|100.000 " + ohm + "|1.000k" + ohm +
            "|10.000k" + ohm,
        "answer 1kHz, 100" + ohm}},
      // A code typed sits where its step starts: the voltage of a code is where the code begins.
      {"adc\n5\n8\n128\n",
       {"Input voltage linear 2.471 V|2.490 V|2.510 V|2.529 V|2.549 V|2.569 V",
        "Code linear 126|127|128|129|130", "steps [126) [127) [128) [129) [130)",
        "answer 2.510 V, 128"}},
      // A voltage is truncated to its code: 2.5 V lies within code 127.
      {"adc\n5\n8\n\n2.5\n",
       {"Input voltage linear 2.451 V|2.471 V|2.490 V|2.510 V|2.529 V|2.549 V",
        "Code linear 125|126|127|128|129", "steps [125) [126) [127) [128) [129)",
        "answer 2.5V, 127"}},
      // The range's ends: code 0 from 0 V, full scale from the reference on.
      {"adc\n5\n8\n0\n",
       {"Input voltage linear .000pV|19.608mV|39.216mV|58.824mV|78.431mV|98.039mV",
        "Code linear 0|1|2|3|4", "steps [0) [1) [2) [3) [4)", "answer .000pV, 0"}},
      {"adc\n5\n8\n255\n",
       {"Input voltage linear 4.922 V|4.941 V|4.961 V|4.980 V|5.000 V|5.020 V",
        "Code linear 251|252|253|254|255", "steps [251) [252) [253) [254) [255)",
        "answer 5.000 V, 255"}},
      {"adc\n5\n8\n\n5\n",
       {"Input voltage linear 4.922 V|4.941 V|4.961 V|4.980 V|5.000 V|5.020 V",
        "Code linear 251|252|253|254|255", "steps [251) [252) [253) [254) [255)",
        "answer 5V, 255"}},
      // Beyond the reference the codes go on, as the program counts them.
      {"adc\n5\n8\n\n6\n",
       {"Input voltage linear 5.961 V|5.980 V|6.000 V|6.020 V|6.039 V|6.059 V",
        "Code linear 304|305|306|307|308", "steps [304) [305) [306) [307) [308)",
        "answer 6V, 306"}},
      // Truncation towards 0: code 0 holds the voltages on both sides of 0, a negative code its
      // upper end.
      {"adc\n5\n8\n\n-0.01\n",
       {"Input voltage linear -19,607,843,137.255pV|19.608mV|39.216mV|58.824mV|78.431mV|98.039mV",
        "Code linear 0|1|2|3|4", "steps (0) [1) [2) [3) [4)", "answer -0.01V, 0"}},
      {"adc\n5\n8\n\n-0.03\n",
       {"Input voltage linear -78,431,372,549.020pV|-58,823,529,411.765pV|"
        "-39,215,686,274.510pV|-19,607,843,137.255pV|19.608mV|39.216mV",
        "Code linear -3|-2|-1|0|1", "steps (-3] (-2] (-1] (0) [1)", "answer -0.03V, -1"}},
      // Two bits: the whole range.
      {"adc\n5\n2\n\n2.5\n",
       {"Input voltage linear .000pV|1.667 V|3.333 V|5.000 V|6.667 V", "Code linear 0|1|2|3",
        "steps [0) [1) [2) [3)", "answer 2.5V, 1"}},
      // Steps finer than the digits written: their edges read alike, and are written once.
      {"adc\n5\n32\n\n2.5\n",
       {"Input voltage linear 2.500 V",
        "Code linear 2147483645|2147483646|2147483647|2147483648|2147483649",
        "steps [2147483645) [2147483646) [2147483647) [2147483648) [2147483649)",
        "answer 2.5V, 2147483647"}},
      // A blank or negative reference, no bits, a voltage that is no number: no plot.
      {"adc\n\n8\n\n2.5\n", {}},
      {"adc\n-5\n8\n\n2.5\n", {}},
      {"adc\n5\n0\n1\n", {}},
      {"adc\n5\n8\n\nx\n", {}},
      // The running time's ticks are written as the dialogue writes a running time.
      {"amphours\n2200m\n100m\n",
       {"Load log 1.000mA|10.000mA|100.000mA|1.000 A|10.000 A",
        "Running time log 0 days, 00:06:00|0 days, 01:00:00|0 days, 10:00:00|4 days, 04:00:00|"
        "41 days, 16:00:00|416 days, 16:00:00",
        "answer 100mA, 0 days, 22:00:00"}},
      {"amphours\n\n1\n", {}},
      {"amphours\n-10\n1\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    RecordingView view;
    const std::string text = RunSessionWithView(c.input, view);
    // The dialogue is the same with a view as without one.
    EXPECT_EQ(text, RunSessionText(c.input));
    ASSERT_FALSE(view.figures.empty());
    const auto* figure = std::get_if<CircuitFigure>(&view.figures.front());
    ASSERT_NE(figure, nullptr) << text;
    const auto* plot = std::get_if<PlotFigure>(&figure->drawing);
    if (c.plot.empty()) {
      EXPECT_EQ(plot, nullptr) << Describe(*plot).front();
      continue;
    }
    ASSERT_NE(plot, nullptr) << text;
    EXPECT_EQ(Describe(*plot), c.plot) << text;
    ExpectAnswerOnThePlot(*plot);
  }
}

}  // namespace
