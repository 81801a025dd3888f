#include <string>

#include "calculators/calculators.h"
#include "calculators/timer_constants.h"
#include "console/text.h"
#include "quantity/format_clock.h"
#include "quantity/parse_number.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

namespace {

constexpr double kOneSecond = 1.0 / 86400.0;  // one second as a day value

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
    const double days = ToDayValue(t * static_cast<Quantity>(kOneSecond));
    console.WriteLine("Duration: " + FormatClock(days, console.numbers().time_separator));
    ShowQuantity(console, "Time Period", t);
  }
  if (r == 0) ShowQuantity(console, "Resistance", SafeDivide(console, t, k * c));
  if (c == 0) ShowQuantity(console, "Capacitance", SafeDivide(console, t, r * k));
}
