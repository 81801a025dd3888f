#include <cmath>
#include <limits>
#include <string>

#include "calculators/calculators.h"
#include "console/text.h"
#include "quantity/format_clock.h"
#include "quantity/parse_number.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

namespace {

constexpr double kOneSecond = 1.0 / 86400.0;  // one second as a day value
constexpr Quantity kTimerConstant = 1.1L;
constexpr Quantity kTransistorConstant = 0.7L;
// Day values of 2^32 days or more are beyond what the clock text is made for: they show no
// clock rather than a time that looks valid.
constexpr double kClockLimitDays = 0x1p32;

/// The time constant typed as a number, or chosen by the first letter of the trimmed answer.
Quantity ParseTimeConstant(const std::string& line, char decimal_separator) {
  Quantity k = 0;
  ParseDecimal(line, decimal_separator, k);
  if (k == 0 && !line.empty()) {
    const std::string_view trimmed = Trim(line);
    if (!trimmed.empty()) {
      const char first = trimmed.front();
      if (first == 't' || first == 'T') k = kTimerConstant;
      if (first == 'q' || first == 'Q') k = kTransistorConstant;
    }
  }
  return k;
}

/// The clock text of a period in seconds; periods the clock cannot show give the "--" text.
std::string DurationText(Quantity seconds, char time_separator) {
  const Quantity days = seconds * static_cast<Quantity>(kOneSecond);
  constexpr double kNoClock = std::numeric_limits<double>::quiet_NaN();
  // The range test comes first: narrowing a value beyond the double range is undefined.
  if (!(std::fabs(days) < static_cast<Quantity>(kClockLimitDays)))
    return FormatClock(kNoClock, time_separator);
  const double day_value = static_cast<double>(days);
  if (!(std::fabs(day_value) < kClockLimitDays)) return FormatClock(kNoClock, time_separator);
  return FormatClock(day_value, time_separator);
}

}  // namespace

void Monostable(Console& console) {
  std::string answer;
  console.ReadLine("Enter Time constant(number or t for 555 timer or q for transistor):", answer);
  const Quantity k = ParseTimeConstant(answer, console.numbers().decimal_separator);
  if (!(k > 0)) {
    console.WriteLine("Constant must be a number and > 0 or a defines letter");
    return;
  }

  console.WriteLine("Leave one answer blank");
  Quantity t = 0;
  Quantity r = 0;
  Quantity c = 0;
  ReadQuantity(console, "Enter Period(in seconds)", t);
  ReadQuantity(console, "Enter Resistance", r);
  ReadQuantity(console, "Enter Capacitance", c);

  if (t == 0) {
    t = (r * c) * k;
    console.WriteLine("Duration: " + DurationText(t, console.numbers().time_separator));
    ShowQuantity(console, "Time Period", t);
  }
  if (r == 0) ShowQuantity(console, "Resistance", SafeDivide(console, t, k * c));
  if (c == 0) ShowQuantity(console, "Capacitance", SafeDivide(console, t, r * k));
}
