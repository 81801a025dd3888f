#pragma once

#include <limits>

/// A quantity is an x87 80-bit extended value; every calculation relies on its 64-bit significand.
using Quantity = long double;
static_assert(std::numeric_limits<Quantity>::digits == 64, "Quantity must be the 80-bit format");

/// 10^k for the prefix exponents -12, -9, ..., 12; negative powers are the rounded reciprocals
/// 1 / 10^|k|, so that reading "1m" and choosing the display prefix compare the same value.
constexpr Quantity PowerOfTen(int k) {
  switch (k) {
    case -12:
      return 1.0L / 1e12L;
    case -9:
      return 1.0L / 1e9L;
    case -6:
      return 1.0L / 1e6L;
    case -3:
      return 1.0L / 1e3L;
    case 3:
      return 1e3L;
    case 6:
      return 1e6L;
    case 9:
      return 1e9L;
    case 12:
      return 1e12L;
    default:
      return 1.0L;
  }
}
