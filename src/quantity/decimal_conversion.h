#pragma once

#include <cstdint>
#include <string_view>

#include "quantity/extended_bits.h"

/// A decimal number as the parts of its text: the digits before and after the decimal
/// separator (either may be empty), and the exponent, which may be held at a bound far beyond
/// the range.
struct DecimalText {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  int64_t exponent = 0;
};

/// The nearest 80-bit value, ties to even: infinite beyond the range, the nearest subnormal or
/// zero below it. The same on every platform: one correctly rounded multiply or divide where
/// the digits fit in 64 bits and the power of ten is exact, exact integer arithmetic otherwise.
ExtendedBits DecimalToExtended(const DecimalText& text);

/// The largest k whose 10^k is exact in 64 significand bits (5^27 < 2^64).
inline constexpr int kLargestExactPowerOfTen = 27;
/// 10^k for k = 0 to kLargestExactPowerOfTen, exact.
ExtendedBits ExactPowerOfTen(int k);

/// The first `count` (1 to 18) significant decimal digits of a finite positive value, correctly
/// rounded (ties to even), into `digits`; returns the decimal exponent of the first.
int ExtendedDecimalDigits(ExtendedBits magnitude, int count, char* digits);
