#pragma once

#include <string>

/// A day value as "hh:mm:ss": the milliseconds rounded to nearest (ties to even), whole days and
/// the sign dropped, the seconds truncated. Non-finite values give "--:--:--".
std::string FormatClock(double days, char time_separator);
