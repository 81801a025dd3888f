#pragma once

#include <bit>
#include <cassert>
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

/// The exponent field without the sign: 0 for zeros and subnormals, all ones (the mask) for
/// infinities and NaN.
constexpr int BiasedExponent(ExtendedBits bits) {
  return bits.sign_exponent & kExtendedExponentMask;
}

enum class ExtendedKind { kZero, kSubnormal, kNormal, kInfinity, kNan };

/// What the x87 unit takes an encoding for, the one place that says it. An encoding without its
/// integer bit where the exponent asks for one (an unnormal, a pseudo-infinity or pseudo-NaN) is
/// an invalid operand to it, so NaN; a pseudo-denormal (no exponent, integer bit set) is a
/// subnormal.
constexpr ExtendedKind KindOf(ExtendedBits bits) {
  const int biased = BiasedExponent(bits);
  if (biased == kExtendedExponentMask) {
    return bits.significand == uint64_t{1} << 63 ? ExtendedKind::kInfinity : ExtendedKind::kNan;
  }
  if (biased != 0)
    return (bits.significand >> 63) != 0 ? ExtendedKind::kNormal : ExtendedKind::kNan;
  return bits.significand == 0 ? ExtendedKind::kZero : ExtendedKind::kSubnormal;
}

/// significand x 2^exponent for a nonzero significand whose value lies in the normal range.
constexpr ExtendedBits NormalBits(uint64_t significand, int exponent) {
  assert(significand != 0);
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  const int biased = kExtendedBias + 63 - shift + exponent;
  assert(biased >= 1 && biased < kExtendedExponentMask);
  return {significand, static_cast<uint16_t>(biased)};
}

/// The size of the x87 format in memory: the significand in the first eight bytes, then the sign
/// and exponent, all little-endian. A long double of this format may be padded beyond it.
inline constexpr int kExtendedBytes = 10;

/// The fields of the format's bytes in memory.
inline ExtendedBits BitsFromBytes(const unsigned char* bytes) {
  uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = significand << 8 | bytes[i];
  return {significand, static_cast<uint16_t>(bytes[8] | bytes[9] << 8)};
}

/// The format's bytes in memory, from its fields.
inline void BytesFromBits(ExtendedBits bits, unsigned char* bytes) {
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(bits.significand >> (8 * i));
  bytes[8] = static_cast<unsigned char>(bits.sign_exponent);
  bytes[9] = static_cast<unsigned char>(bits.sign_exponent >> 8);
}
