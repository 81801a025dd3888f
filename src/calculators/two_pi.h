#pragma once

#include "quantity/quantity.h"

/// 2 pi as the nearest 80-bit value (0xc.90fdaa22168c235p-1); the reactance calculators share it.
inline constexpr Quantity kTwoPi = 6.283185307179586476925286766559005768394L;
