#pragma once

#include <bit>
#include <cstdint>

/// The x87 extended format as its two fields: the 64-bit significand with its explicit integer
/// bit, and the sign bit above a 15-bit exponent biased by 16383.
struct ExtendedBits {
  uint64_t significand;
  uint16_t sign_exponent;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr uint16_t kExtendedExponentMask = 0x7FFF;
inline constexpr uint16_t kExtendedSignBit = 0x8000;

/// significand x 2^exponent for a nonzero significand whose value lies in the normal range.
constexpr ExtendedBits NormalBits(uint64_t significand, int exponent) {
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  return {significand, static_cast<uint16_t>(kExtendedBias + 63 - shift + exponent)};
}
