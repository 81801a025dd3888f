#pragma once

#include "quantity/quantity.h"

/// 2 pi as the nearest 80-bit value (6.28318530717958647693); the reactance calculators share it.
inline constexpr Quantity kTwoPi = TimesTwoToThe(0xC90FDAA22168C235, -61);
