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

inline ExtendedBits BitsOf(long double x) {
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof bytes);
  return BitsFromBytes(bytes);
}

inline long double LongDoubleFromBits(ExtendedBits bits) {
  unsigned char bytes[sizeof(long double)] = {};
  BytesFromBits(bits, bytes);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

/// significand x 2^exponent, exact in the normal range; usable in constant expressions.
constexpr long double LongDoubleTimesTwoToThe(uint64_t significand, int exponent) {
  long double scale = 1;
  for (; exponent > 0; --exponent) scale *= 2;
  for (; exponent < 0; ++exponent) scale /= 2;
  return static_cast<long double>(significand) * scale;
}
