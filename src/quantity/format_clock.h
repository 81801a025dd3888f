#pragma once

#include <string>

#include "quantity/quantity.h"

/// Day values of this many days or more, either sign, are beyond the clock text: a 64-bit day
/// value no longer holds their time of day to the millisecond.
inline constexpr double kClockLimitDays = 0x1p32;

/// An 80-bit day count rounded to a 64-bit day value; beyond the double range it is infinite.
double ToDayValue(Quantity days);

/// A day value as "hh:mm:ss": the milliseconds rounded to nearest (ties to even), whole days and
/// the sign dropped, the seconds truncated. Values of kClockLimitDays or more and values that are
/// not finite give "--:--:--" instead of a time that would look valid.
std::string FormatClock(double days, char time_separator);
