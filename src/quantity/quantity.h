#pragma once

#include <cstdint>

// A quantity is an x87 80-bit extended value on every platform: the compiler's long double where
// that is the x87 format, otherwise (or with TARVEX_SOFTWARE_EXTENDED) a software type whose every
// result is bit-identical. Both offer the same operators and the same free functions: IsFinite,
// IsNan, SignBit, Abs, ScaleByPowerOfTwo, TruncatedRemainder, RoundToEven and BitsOf. Decimal text
// is converted by the program's own code on every platform (decimal_conversion.h), on encodings.
//
// Constants are written with TimesTwoToThe(significand, exponent), significand x 2^exponent, so
// that each is the same 80-bit value whatever a compiler makes of a decimal literal:
// TimesTwoToThe(5, -2) is 1.25, TimesTwoToThe(0xCCCCCCCCCCCCCCCD, -67) the nearest value to 0.1.
#if TARVEX_SOFTWARE_EXTENDED
#include "quantity/soft_extended.h"
using Quantity = SoftExtended;

constexpr Quantity TimesTwoToThe(uint64_t significand, int exponent) {
  return SoftExtended(NormalBits(significand, exponent));
}
inline Quantity QuantityFromBits(ExtendedBits bits) { return SoftExtended(bits); }
#else
#include "quantity/native_extended.h"
using Quantity = long double;

constexpr Quantity TimesTwoToThe(uint64_t significand, int exponent) {
  return LongDoubleTimesTwoToThe(significand, exponent);
}
inline Quantity QuantityFromBits(ExtendedBits bits) { return LongDoubleFromBits(bits); }
#endif

/// 1 / 10^3, 1 / 10^6, 1 / 10^9 and 1 / 10^12, each rounded to nearest.
inline constexpr Quantity kThousandth = TimesTwoToThe(0x83126E978D4FDF3B, -73);
inline constexpr Quantity kMillionth = TimesTwoToThe(0x8637BD05AF6C69B6, -83);
inline constexpr Quantity kBillionth = TimesTwoToThe(0x89705F4136B4A597, -93);
inline constexpr Quantity kTrillionth = TimesTwoToThe(0x8CBCCC096F5088CC, -103);

/// The SI prefixes of quantities, read after a number and shown after a result: the letter as
/// shown, its power of ten, and that power (negative ones rounded to nearest, so that reading
/// "1m" and choosing the display prefix compare the same value). Only milli and mega tell the
/// letters' case apart when reading.
struct Prefix {
  char letter;
  int exponent;
  Quantity power;
};
inline constexpr Prefix kPrefixes[] = {
    {'p', -12, kTrillionth}, {'n', -9, kBillionth}, {'u', -6, kMillionth}, {'m', -3, kThousandth},
    {'k', 3, 1000},          {'M', 6, 1000000},     {'G', 9, 1000000000},  {'T', 12, 1000000000000},
};

/// 10^k for the prefix exponents -12, -9, ..., 12 (the power of kPrefixes), 1 for any other k.
constexpr Quantity PowerOfTen(int k) {
  for (const Prefix& prefix : kPrefixes) {
    if (prefix.exponent == k) return prefix.power;
  }
  return 1;
}
