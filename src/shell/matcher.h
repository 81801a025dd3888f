#pragma once

#include <string_view>

#include "quantity/quantity.h"

/// The share, in percent, of the word's characters that the line repeats at the same positions,
/// ASCII letters compared without case. Positions count UTF-16 code units of the UTF-8 line.
/// The score is count / length x 100 with each step rounded to the 80-bit format.
Quantity MatchPercent(std::string_view line, std::string_view word);
