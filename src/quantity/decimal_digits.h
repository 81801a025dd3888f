#pragma once

#include "quantity/quantity.h"

/// A positive value as its first 18 significant decimal digits, correctly rounded (to nearest,
/// ties to even): value ~ d1.d2d3...d18 x 10^exponent. Zero gives eighteen zeros and exponent 0.
struct DecimalDigits {
  static constexpr int kCount = 18;
  char digits[kCount];
  int exponent;
};

/// The digits of a magnitude, which must be finite and not negative.
DecimalDigits SignificantDigits(Quantity magnitude);
