#pragma once

#include "quantity/quantity.h"

/// ln 2 (0.693147180559945309...), 1.1 and 0.7 as their nearest 80-bit values.
inline constexpr Quantity kLn2 = TimesTwoToThe(0xB17217F7D1CF79AC, -64);
inline constexpr Quantity kTimerConstant = TimesTwoToThe(0x8CCCCCCCCCCCCCCD, -63);
inline constexpr Quantity kTransistorConstant = TimesTwoToThe(0xB333333333333333, -64);
