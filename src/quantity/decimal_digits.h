#pragma once

#include <cstdint>
#include <optional>

#include "quantity/quantity.h"

/// A positive value as its first 18 significant decimal digits, correctly rounded (to nearest,
/// ties to even): value ~ d1.d2d3...d18 x 10^exponent. Zero gives eighteen zeros and exponent 0.
struct DecimalDigits {
  static constexpr int kCount = 18;
  char digits[kCount];
  int exponent;
};

/// "00", "01", ... "99": decimal digits written two at a time, one division for each pair.
inline constexpr struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
  /// The two digits of n, below 100.
  const char* of(uint64_t n) const { return text + 2 * n; }
} kDigitPairs;

/// The digits of a magnitude, which must be finite and not negative.
DecimalDigits SignificantDigits(Quantity magnitude);

/// The same 18 digits as one integer, d1d2...d18 (from 10^17 to 10^18 - 1; 0 for zero), with the
/// exponent of the first.
struct DecimalInteger {
  uint64_t digits;
  int exponent;
};

/// The integer of a magnitude's digits where exact integer arithmetic finds it, from about 10^-2
/// to 10^18 (where every scaled result of a calculation lands), and zero; nothing elsewhere.
std::optional<DecimalInteger> SignificantInteger(Quantity magnitude);
