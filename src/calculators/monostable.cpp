#include <optional>
#include <string>
#include <utility>

#include "calculators/calculators.h"
#include "calculators/timer_constants.h"
#include "console/text.h"
#include "quantity/figure_values.h"
#include "quantity/format_clock.h"
#include "quantity/narrow_to_double.h"
#include "quantity/read_number.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

namespace {

// The second and the period's day value are 64-bit, not quantities: their roundings decide the
// seconds shown for a period just short of a whole second (0.9995 s shows 00:00:00; in 80 bits
// it would reach the half millisecond and show 00:00:01).
constexpr double kOneSecond = 1.0 / 86400.0;  // one second as a day value

/// The time constant typed as a number, or chosen by the first letter of the trimmed answer.
Quantity ReadTimeConstant(Console& console, std::string& answer) {
  Quantity k =
      ReadNumber(console,
                 "Enter Time constant(number or t for 555 timer or q for transistor):", answer,
                 ReadKind::kAnswer)
          .value_or(0);
  const std::string_view trimmed = Trim(answer);
  if (k == 0 && !trimmed.empty()) {
    const char first = trimmed.front();
    if (first == 't' || first == 'T') k = kTimerConstant;
    if (first == 'q' || first == 'Q') k = kTransistorConstant;
  }
  return k;
}

}  // namespace

void Monostable(Console& console) {
  std::string lines[4];
  const Quantity k = ReadTimeConstant(console, lines[0]);
  if (!(k > 0)) {
    console.WriteLine("Constant must be a number and > 0 or a defines letter");
    console.Show(NoFigure{});
    return;
  }

  console.WriteLine("Leave one answer blank");
  Quantity t = ReadQuantity(console, "Enter Period(in seconds)", lines[1]);
  Quantity r = ReadQuantity(console, "Enter Resistance", lines[2]);
  Quantity c = ReadQuantity(console, "Enter Capacitance", lines[3]);
  ShownValue values[] = {TypedValue(console, "Time constant", lines[0], false, ""),
                         TypedValue(console, "Period", lines[1], t == 0, "s"),
                         TypedValue(console, "Resistance", lines[2], r == 0, kOhmUnit),
                         TypedValue(console, "Capacitance", lines[3], c == 0, "F")};

  ShownValue duration;  // a computed period's, after it
  if (t == 0) {
    t = (r * c) * k;
    const double days = ToDayValue(t * static_cast<Quantity>(kOneSecond));
    const std::string clock = FormatClock(days, console.numbers().time_separator);
    console.WriteLine("Duration: " + clock);
    values[1] = ShowValue(console, "Time Period", "Period", t, "s");
    duration = ComputedValue(console, "Duration", clock, "");
  }
  if (r == 0) {
    bool failed = false;
    const Quantity value = SafeDivide(console, t, k * c, failed);
    values[2] = ShowValue(console, "Resistance", "Resistance", value, kOhmUnit, failed);
  }
  if (c == 0) {
    bool failed = false;
    const Quantity value = SafeDivide(console, t, r * k, failed);
    values[3] = ShowValue(console, "Capacitance", "Capacitance", value, "F", failed);
  }
  const std::optional<double> pulse_seconds = NarrowToDouble(t);
  if (!pulse_seconds) {
    console.Show(NoFigure{});
    return;
  }
  if (!console.shows_figures()) return;
  // A period typed is not written again: the picture's is written as a computed one is.
  const std::string pulse_text =
      duration ? values[1]->text.number : FormatQuantity(t, console.numbers());
  CircuitFigure figure{"mono",
                       ValuesToShow(console, std::move(values)),
                       {},
                       MonostableFigure{{pulse_text, "s"}, *pulse_seconds}};
  if (duration) figure.values.insert(figure.values.begin() + 2, std::move(*duration));
  console.Show(figure);
}
