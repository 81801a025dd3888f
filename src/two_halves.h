#pragma once

#include <cstdint>

struct TwoHalves;
constexpr TwoHalves ProductOfHalves(uint64_t a, uint64_t b);

/// A 128-bit unsigned integer as two 64-bit halves, for a compiler without one of its own
/// (MSVC): the operations the 80-bit arithmetic uses, each as the built-in type defines it
/// (wrapping, shifts by 0 to 127).
struct TwoHalves {
  uint64_t high = 0;
  uint64_t low = 0;

  constexpr TwoHalves() = default;
  // Implicit, so that a plain 64-bit number can stand where a TwoHalves is expected, as Divide
  // does with 0 and with the single bit it brings down.
  constexpr TwoHalves(uint64_t value) : low(value) {}
  constexpr TwoHalves(uint64_t high_half, uint64_t low_half) : high(high_half), low(low_half) {}
  // Drops the high half, so the caller has to ask for it with a cast.
  constexpr explicit operator uint64_t() const { return low; }

  friend constexpr bool operator==(TwoHalves a, TwoHalves b) {
    return a.high == b.high && a.low == b.low;
  }
  friend constexpr bool operator<(TwoHalves a, TwoHalves b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
  }
  friend constexpr bool operator>(TwoHalves a, TwoHalves b) { return b < a; }
  friend constexpr bool operator<=(TwoHalves a, TwoHalves b) { return !(b < a); }
  friend constexpr bool operator>=(TwoHalves a, TwoHalves b) { return !(a < b); }

  friend constexpr TwoHalves operator~(TwoHalves a) { return {~a.high, ~a.low}; }
  friend constexpr TwoHalves operator&(TwoHalves a, TwoHalves b) {
    return {a.high & b.high, a.low & b.low};
  }
  friend constexpr TwoHalves operator|(TwoHalves a, TwoHalves b) {
    return {a.high | b.high, a.low | b.low};
  }
  friend constexpr TwoHalves operator<<(TwoHalves a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {a.low << (shift - 64), 0};
    return {a.high << shift | a.low >> (64 - shift), a.low << shift};
  }
  friend constexpr TwoHalves operator>>(TwoHalves a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {0, a.high >> (shift - 64)};
    return {a.high >> shift, a.low >> shift | a.high << (64 - shift)};
  }
  friend constexpr TwoHalves operator+(TwoHalves a, TwoHalves b) {
    const uint64_t sum = a.low + b.low;
    return {a.high + b.high + (sum < a.low ? 1 : 0), sum};
  }
  friend constexpr TwoHalves operator-(TwoHalves a, TwoHalves b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
  }
  friend constexpr TwoHalves operator*(TwoHalves a, TwoHalves b) {
    TwoHalves product = ProductOfHalves(a.low, b.low);
    product.high += a.low * b.high + a.high * b.low;
    return product;
  }
  friend constexpr TwoHalves operator/(TwoHalves a, TwoHalves b) {
    TwoHalves remainder;
    return Divide(a, b, remainder);
  }
  friend constexpr TwoHalves operator%(TwoHalves a, TwoHalves b) {
    TwoHalves remainder;
    Divide(a, b, remainder);
    return remainder;
  }

  TwoHalves& operator<<=(int shift) { return *this = *this << shift; }
  TwoHalves& operator>>=(int shift) { return *this = *this >> shift; }
  TwoHalves& operator|=(TwoHalves other) { return *this = *this | other; }

 private:
  /// Bit by bit: only a compiler without a 128-bit type takes this path.
  static constexpr TwoHalves Divide(TwoHalves a, TwoHalves b, TwoHalves& remainder) {
    TwoHalves quotient;
    remainder = 0;
    // Long division from the top bit down. For 7 / 2 the last three steps bring down 1, 1, 1: the
    // remainder goes 1, then 3 - 2 = 1, then 3 - 2 = 1, and the quotient 0, 1, 3.
    for (int bit = 127; bit >= 0; --bit) {
      remainder = remainder << 1 | ((a >> bit).low & 1);
      quotient = quotient << 1;
      if (remainder >= b) {
        remainder = remainder - b;
        quotient.low |= 1;
      }
    }
    return quotient;
  }
};

/// The full product of two 64-bit integers, from four 32-bit products: also where the compiler
/// has a 128-bit integer but no instruction for its product (wasm32, see WideProduct).
constexpr TwoHalves ProductOfHalves(uint64_t a, uint64_t b) {
  const uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
  const uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
  const uint64_t low_low = a_low * b_low;
  const uint64_t middle = (low_low >> 32) + (a_high * b_low & 0xFFFFFFFF) + a_low * b_high;
  return {a_high * b_high + (a_high * b_low >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFF)};
}
