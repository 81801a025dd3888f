#include <cmath>
#include <cstdint>
#include <string>

#include "calculators/calculators.h"
#include "quantity/format_clock.h"
#include "quantity/read_quantity.h"

namespace {

constexpr double kOneHour = 1.0 / 24.0;

// From here on a 64-bit day value holds the time of day only to a tenth of a second or worse, so
// such running times (eleven million years) are reported as out of range.
constexpr double kLongestDuration = 4294967296.0;  // 2^32 days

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
  const double days = static_cast<double>((amp_hours / load) * static_cast<Quantity>(kOneHour));
  if (!(std::fabs(days) < kLongestDuration)) {  // also catches an overflow to infinity
    console.WriteLine("Duration out of range");
    return;
  }
  const std::int64_t whole_days = static_cast<std::int64_t>(days);
  console.WriteLine("Duration: " + std::to_string(whole_days) + " days, " +
                    FormatClock(days, console.numbers().time_separator));
}
