#pragma once

#include <cfloat>
#include <cmath>
#include <cstring>

#include "quantity/extended_bits.h"

// The compiler's long double where it is the x87 format: the same functions as SoftExtended's,
// each the plain library call.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double is the x87 format");
static_assert(sizeof(long double) >= kExtendedBytes);

inline bool IsFinite(long double x) { return std::isfinite(x); }
inline bool IsNan(long double x) { return std::isnan(x); }
inline bool SignBit(long double x) { return std::signbit(x); }
inline long double Abs(long double x) { return std::fabs(x); }
inline long double ScaleByPowerOfTwo(long double x, int exponent) {
  return std::ldexp(x, exponent);
}
inline long double TruncatedRemainder(long double x, long double y) { return std::fmod(x, y); }
inline long double RoundToEven(long double x) { return std::nearbyint(x); }

// The x87 format lives only on little-endian x86: its fields are copied whole, as they lie there.
inline ExtendedBits BitsOf(long double x) {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &x, sizeof bits.significand);
  std::memcpy(&bits.sign_exponent, reinterpret_cast<const unsigned char*>(&x) + 8,
              sizeof bits.sign_exponent);
  return bits;
}

inline long double LongDoubleFromBits(ExtendedBits bits) {
  long double x = 0;
  std::memcpy(&x, &bits.significand, sizeof bits.significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &bits.sign_exponent,
              sizeof bits.sign_exponent);
  return x;
}

/// significand x 2^exponent, exact in the normal range; usable in constant expressions.
constexpr long double LongDoubleTimesTwoToThe(uint64_t significand, int exponent) {
  long double scale = 1;
  for (; exponent > 0; --exponent) scale *= 2;
  for (; exponent < 0; ++exponent) scale /= 2;
  return static_cast<long double>(significand) * scale;
}
