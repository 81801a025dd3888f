#include <cmath>
#include <cstdint>
#include <string>

#include "calculators/calculators.h"
#include "quantity/format_clock.h"
#include "quantity/read_quantity.h"

namespace {

constexpr double kOneHour = 1.0 / 24.0;

}  // namespace

void BatteryDuration(Console& console) {
  Quantity amp_hours = 0;
  Quantity load = 0;
  ReadQuantity(console, "Enter Amp Hour Rating", amp_hours);
  ReadQuantity(console, "Enter Load", load);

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
  console.WriteLine("Duration: " + std::to_string(whole_days) + " days, " +
                    FormatClock(days, console.numbers().time_separator));
}
