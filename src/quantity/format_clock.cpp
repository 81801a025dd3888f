#include "quantity/format_clock.h"

#include <cmath>
#include <limits>

namespace {

constexpr Quantity kMillisecondsPerDay = 86400000;
constexpr Quantity kBeyondDayValues = TimesTwoToThe(1, 1000);

void AppendTwoDigits(std::string& text, long long value) {
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

}  // namespace

double ToDayValue(Quantity days) {
  // Narrowing a value beyond the double range is undefined; such a count is no time anyway.
  if (IsFinite(days) && !(Abs(days) < kBeyondDayValues)) {
    return days < 0 ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
  return static_cast<double>(days);
}

std::string FormatClock(double days, char time_separator) {
  if (!(std::fabs(days) < kClockLimitDays)) {
    return std::string("--") + time_separator + "--" + time_separator + "--";
  }
  // The product is rounded to 80 bits before the integer, as all arithmetic is: one that lands
  // on a half millisecond there rounds as a half, even when the exact product lies just beside.
  const Quantity milliseconds = RoundToEven(Abs(static_cast<Quantity>(days) * kMillisecondsPerDay));
  const long long of_day =
      static_cast<long long>(TruncatedRemainder(milliseconds, kMillisecondsPerDay));
  std::string text;
  text.reserve(8);
  AppendTwoDigits(text, of_day / 3600000);
  text += time_separator;
  AppendTwoDigits(text, of_day / 60000 % 60);
  text += time_separator;
  AppendTwoDigits(text, of_day / 1000 % 60);
  return text;
}
