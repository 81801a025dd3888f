#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

#include "platform.h"
#include "quantity/extended_arithmetic.h"
#include "quantity/extended_bits.h"

/// The x87 80-bit extended format in software, for compilers whose long double is another format.
/// It holds the encoding itself, so copies are free; every operation rounds exactly as the x87
/// unit does with 64-bit precision control and round to nearest even, subnormals included.
struct SoftExtended {
  ExtendedBits bits{0, 0};

  constexpr SoftExtended() = default;
  constexpr explicit SoftExtended(ExtendedBits encoding) : bits(encoding) {}
  template <std::integral Integer>
  constexpr SoftExtended(Integer value) : bits(FromInteger(value)) {}
  constexpr SoftExtended(double value) : bits(FromDouble(value)) {}
  /// Exact where long double is the x87 format; elsewhere rounded to nearest.
  SoftExtended(long double value);

  template <std::integral Integer>
  constexpr explicit operator Integer() const {
    return static_cast<Integer>(Truncated());
  }
  /// Rounded to nearest as the x87 store to a double rounds.
  explicit operator double() const;

  constexpr SoftExtended operator-() const {
    return SoftExtended(ExtendedBits{bits.significand,
                                     static_cast<uint16_t>(bits.sign_exponent ^ kExtendedSignBit)});
  }
  SoftExtended& operator+=(SoftExtended other) { return *this = *this + other; }
  SoftExtended& operator-=(SoftExtended other) { return *this = *this - other; }
  SoftExtended& operator*=(SoftExtended other) { return *this = *this * other; }
  SoftExtended& operator/=(SoftExtended other) { return *this = *this / other; }

  // Inline, so that an operation is one call: on wasm32 each call passes and returns the
  // encodings through memory.
  friend SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return SoftExtended(ExtendedAdd(a.bits, b.bits));
  }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return SoftExtended(ExtendedSubtract(a.bits, b.bits));
  }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return SoftExtended(ExtendedMultiply(a.bits, b.bits));
  }
  friend SoftExtended operator/(SoftExtended a, SoftExtended b) {
    return SoftExtended(ExtendedDivide(a.bits, b.bits));
  }
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.IsNan() || b.IsNan()) return false;
    const Magnitude x = a.MagnitudeOf();
    const Magnitude y = b.MagnitudeOf();
    return x.exponent == y.exponent && x.significand == y.significand &&
           (a.Negative() == b.Negative() || x.IsZero());
  }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
    if (a.IsNan() || b.IsNan()) return false;
    const Magnitude x = a.MagnitudeOf();
    const Magnitude y = b.MagnitudeOf();
    const bool a_negative = a.Negative() && !x.IsZero();
    const bool b_negative = b.Negative() && !y.IsZero();
    if (a_negative != b_negative) return a_negative;
    return a_negative ? y.Below(x) : x.Below(y);
  }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

 private:
  /// The magnitude as an ordered pair; a pseudo-denormal is written with exponent 1, as it counts.
  struct Magnitude {
    int exponent;
    uint64_t significand;
    constexpr bool IsZero() const { return significand == 0; }
    constexpr bool Below(Magnitude other) const {
      return exponent != other.exponent ? exponent < other.exponent
                                        : significand < other.significand;
    }
  };
  constexpr Magnitude MagnitudeOf() const {
    const int biased = BiasedExponent(bits);
    return {biased == 0 && (bits.significand >> 63) != 0 ? 1 : biased, bits.significand};
  }
  constexpr bool Negative() const { return (bits.sign_exponent & kExtendedSignBit) != 0; }
  /// Also every encoding the x87 unit refuses as an invalid operand.
  constexpr bool IsNan() const { return KindOf(bits) == ExtendedKind::kNan; }

  template <std::integral Integer>
  static constexpr ExtendedBits FromInteger(Integer value) {
    const bool negative = value < 0;
    // Through the unsigned type, so that the most negative value keeps its magnitude.
    uint64_t magnitude = static_cast<uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    const uint16_t sign = negative ? kExtendedSignBit : uint16_t{0};
    if (magnitude == 0) return {0, sign};
    const ExtendedBits normal = NormalBits(magnitude, 0);
    return {normal.significand, static_cast<uint16_t>(normal.sign_exponent | sign)};
  }

  static constexpr ExtendedBits FromDouble(double value) {
    const uint64_t encoding = BitCast<uint64_t>(value);
    const uint16_t sign = (encoding >> 63) != 0 ? kExtendedSignBit : uint16_t{0};
    const int exponent = static_cast<int>((encoding >> 52) & 0x7FF);
    const uint64_t fraction = encoding & ((uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
      // Infinity, or a NaN that keeps its payload and becomes quiet as the x87 load makes it.
      const uint64_t quiet = fraction != 0 ? uint64_t{1} << 62 : 0;
      return {(uint64_t{1} << 63) | quiet | (fraction << 11),
              static_cast<uint16_t>(kExtendedExponentMask | sign)};
    }
    if (exponent == 0 && fraction == 0) return {0, sign};
    const ExtendedBits normal =
        exponent == 0 ? NormalBits(fraction, -1074)
                      : NormalBits((uint64_t{1} << 52) | fraction, exponent - 1023 - 52);
    return {normal.significand, static_cast<uint16_t>(normal.sign_exponent | sign)};
  }

  /// The value truncated toward zero, as a two's complement 64-bit pattern.
  constexpr uint64_t Truncated() const {
    const int exponent = (bits.sign_exponent & kExtendedExponentMask) - kExtendedBias;
    if (exponent < 0) return 0;
    const uint64_t magnitude =
        exponent >= 63 ? bits.significand : bits.significand >> (63 - exponent);
    return (bits.sign_exponent & kExtendedSignBit) != 0 ? 0 - magnitude : magnitude;
  }
};

constexpr bool IsFinite(SoftExtended x) {
  const ExtendedKind kind = KindOf(x.bits);
  return kind != ExtendedKind::kInfinity && kind != ExtendedKind::kNan;
}
constexpr bool IsNan(SoftExtended x) { return KindOf(x.bits) == ExtendedKind::kNan; }
constexpr bool SignBit(SoftExtended x) { return (x.bits.sign_exponent & kExtendedSignBit) != 0; }
constexpr SoftExtended Abs(SoftExtended x) {
  return SoftExtended(ExtendedBits{
      x.bits.significand, static_cast<uint16_t>(x.bits.sign_exponent & ~kExtendedSignBit)});
}
constexpr ExtendedBits BitsOf(SoftExtended x) { return x.bits; }

template <>
class std::numeric_limits<SoftExtended> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr int digits = 64;
  static constexpr int max_exponent = 16384;
  static constexpr int min_exponent = -16381;
  static constexpr SoftExtended min() { return SoftExtended(ExtendedBits{uint64_t{1} << 63, 1}); }
  static constexpr SoftExtended max() { return SoftExtended(ExtendedBits{~uint64_t{0}, 0x7FFE}); }
  static constexpr SoftExtended lowest() { return -max(); }
  static constexpr SoftExtended epsilon() {
    return SoftExtended(ExtendedBits{uint64_t{1} << 63, kExtendedBias - 63});
  }
  static constexpr SoftExtended denorm_min() { return SoftExtended(ExtendedBits{1, 0}); }
  static constexpr SoftExtended infinity() {
    return SoftExtended(ExtendedBits{uint64_t{1} << 63, kExtendedExponentMask});
  }
  static constexpr SoftExtended quiet_NaN() {
    return SoftExtended(ExtendedBits{uint64_t{3} << 62, kExtendedExponentMask});
  }
};

/// x * 2^exponent, as ldexp.
SoftExtended ScaleByPowerOfTwo(SoftExtended x, int exponent);
/// The remainder of x / y truncated toward zero, with the sign of x, exact: fmod, not the
/// remainder of IEEE division (std::remainder), which rounds the quotient to nearest.
SoftExtended TruncatedRemainder(SoftExtended x, SoftExtended y);
/// The nearest integer, ties to even, as nearbyint in the default rounding mode.
SoftExtended RoundToEven(SoftExtended x);
