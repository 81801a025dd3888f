#include <cmath>
#include <cstdint>
#include <string>

#include "calculators/calculators.h"
#include "quantity/figure_values.h"
#include "quantity/format_clock.h"
#include "quantity/read_quantity.h"

namespace {

// The hour and the running time are 64-bit day values, not quantities: their roundings decide
// the seconds shown for a time just short of a whole second (0.9995 s shows 00:00:00; in 80 bits
// it would reach the half millisecond and show 00:00:01).
constexpr double kOneHour = 1.0 / 24.0;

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
  const double days = ToDayValue((amp_hours / load) * static_cast<Quantity>(kOneHour));
  // Running times beyond the clock text (eleven million years and more) have no line to show.
  if (!(std::fabs(days) < kClockLimitDays)) {
    console.WriteLine("Duration out of range");
    return;
  }
  const std::int64_t whole_days = static_cast<std::int64_t>(days);
  const std::string duration =
      std::to_string(whole_days) + " days, " + FormatClock(days, console.numbers().time_separator);
  console.WriteLine("Duration: " + duration);
  console.Show(CircuitFigure{
      "amphours",
      {TypedValue("Amp Hour Rating", amp_hours_line, amp_hours == 0, "Ah"),
       TypedValue("Load", load_line, false, "A"), ComputedValue("Duration", duration, "")},
      {},
      {}});
}
