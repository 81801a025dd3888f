#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "calculators/calculators.h"
#include "calculators/log_log_plot.h"
#include "quantity/figure_values.h"
#include "quantity/format_clock.h"
#include "quantity/read_quantity.h"

namespace {

// The hour and the running time are 64-bit day values, not quantities: their roundings decide
// the seconds shown for a time just short of a whole second (0.9995 s shows 00:00:00; in 80 bits
// it would reach the half millisecond and show 00:00:01).
constexpr double kOneHour = 1.0 / 24.0;

/// A running time of `hours` as the dialogue writes it ("0 days, 22:00:00"); nothing for a time
/// beyond the clock text (eleven million years and more).
std::optional<std::string> DurationText(Quantity hours, char time_separator) {
  const double days = ToDayValue(hours * static_cast<Quantity>(kOneHour));
  if (!(std::fabs(days) < kClockLimitDays)) return std::nullopt;
  const std::int64_t whole_days = static_cast<std::int64_t>(days);
  return std::to_string(whole_days) + " days, " + FormatClock(days, time_separator);
}

}  // namespace

void BatteryDuration(Console& console) {
  std::string amp_hours_line;
  std::string load_line;
  const Quantity amp_hours = ReadQuantity(console, "Enter Amp Hour Rating", amp_hours_line);
  const Quantity load = ReadQuantity(console, "Enter Load", load_line);

  if (load == 0) {
    console.WriteLine("No duration without a load");
    return;
  }
  const char separator = console.numbers().time_separator;
  const std::optional<std::string> duration = DurationText(amp_hours / load, separator);
  if (!duration) {
    console.WriteLine("Duration out of range");
    return;
  }
  console.WriteLine("Duration: " + *duration);
  if (!console.shows_figures()) return;
  CircuitFigure figure{"amphours",
                       ValuesToShow(console, {TypedValue(console, "Amp Hour Rating", amp_hours_line,
                                                         amp_hours == 0, "Ah"),
                                              TypedValue(console, "Load", load_line, false, "A"),
                                              ComputedValue(console, "Duration", *duration, "")})};
  if (HoldsAnAnswer(figure.values)) {
    // The running time falls as 1 / I; its ticks are times as the dialogue writes them.
    std::optional<PlotFigure> plot = LogLogPlot(
        {load, amp_hours / load, figure.values[1].text, figure.values[2].text},
        [amp_hours](Quantity current) { return amp_hours / current; }, "Load", "Running time",
        QuantityTicks(console.numbers(), "A"),
        [separator](Quantity hours) {
          return FigureText{DurationText(hours, separator).value_or(""), ""};
        });
    if (plot) figure.drawing = std::move(*plot);
  }
  console.Show(figure);
}
