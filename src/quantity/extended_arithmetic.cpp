#include "quantity/extended_arithmetic.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

/// An encoding as sign, kind and, for a finite value, significand x 2^exponent.
struct Unpacked {
  bool negative;
  ExtendedKind kind;
  int exponent;
  uint64_t significand;
};

Unpacked Unpack(ExtendedBits x) {
  const int biased = BiasedExponent(x);
  return {(x.sign_exponent & kExtendedSignBit) != 0, KindOf(x),
          std::max(biased, 1) - kExtendedBias - 63, x.significand};
}

/// The same value with its significand's top bit set (a subnormal's exponent goes below range).
Unpacked Normalized(Unpacked x) {
  const int shift = std::countl_zero(x.significand);
  x.significand <<= shift;
  x.exponent -= shift;
  return x;
}

uint16_t SignField(bool negative) { return negative ? kExtendedSignBit : uint16_t{0}; }

ExtendedBits Zero(bool negative) { return {0, SignField(negative)}; }

ExtendedBits Infinity(bool negative) {
  return {kIntegerBit, static_cast<uint16_t>(kExtendedExponentMask | SignField(negative))};
}

/// RoundToExtended on the magnitude's two 64-bit halves, so that wasm32, whose compiler calls a
/// library routine for every variable shift of its 128-bit integer, shifts nothing wider than 64
/// bits.
ExtendedBits RoundHalves(bool negative, int exponent, uint64_t high, uint64_t low, bool sticky) {
  if (high == 0) {
    if (low == 0) return Zero(negative);
    high = low;
    low = 0;
    exponent -= 64;
  }
  // Top bit to bit 127; the value's leading bit then has the exponent `exponent + 127`.
  const int shift = std::countl_zero(high);
  if (shift != 0) {
    high = high << shift | low >> (64 - shift);
    low <<= shift;
    exponent -= shift;
  }
  int biased = exponent + 127 + kExtendedBias;

  // A normal result keeps the high half and rounds on the low one; a subnormal result, whose last
  // bit has a fixed weight, drops `extra` more bits of the high half. `half` is the dropped bit
  // of weight one half of the last kept bit, `below` whether anything under it is not zero.
  uint64_t kept = high;
  bool half = (low >> 63) != 0;
  bool below = (low << 1) != 0 || sticky;
  if (biased < 1) {
    const int extra = 1 - biased;
    biased = 0;
    if (extra > 64) return Zero(negative);  // below half the smallest subnormal
    below = below || half || (extra > 1 && (high << (65 - extra)) != 0);
    half = ((high >> (extra - 1)) & 1) != 0;
    kept = extra == 64 ? 0 : high >> extra;
  }
  if (half && (below || (kept & 1) != 0) && ++kept == 0) {
    kept = kIntegerBit;
    ++biased;
  }
  if (biased == 0 && (kept & kIntegerBit) != 0) biased = 1;  // rounded up to the smallest normal
  if (biased >= kExtendedExponentMask) return Infinity(negative);
  return {kept, static_cast<uint16_t>(biased | SignField(negative))};
}

bool IsNanKind(const Unpacked& x) { return x.kind == ExtendedKind::kNan; }
bool IsInfinityKind(const Unpacked& x) { return x.kind == ExtendedKind::kInfinity; }
bool IsZeroKind(const Unpacked& x) { return x.kind == ExtendedKind::kZero; }

/// The NaN an operation with a NaN operand gives: that operand made quiet, as x87 does (of two,
/// the one with the larger significand). An invalid encoding gives the default NaN.
ExtendedBits PropagateNan(ExtendedBits a, ExtendedBits b) {
  const auto quiet = [](ExtendedBits x) -> ExtendedBits {
    if (BiasedExponent(x) != kExtendedExponentMask || (x.significand & kIntegerBit) == 0) {
      return kExtendedDefaultNan;
    }
    return {x.significand | (uint64_t{1} << 62), x.sign_exponent};
  };
  const bool a_nan = KindOf(a) == ExtendedKind::kNan;
  const bool b_nan = KindOf(b) == ExtendedKind::kNan;
  if (a_nan && b_nan) return quiet((a.significand << 1) >= (b.significand << 1) ? a : b);
  return quiet(a_nan ? a : b);
}

/// A finite value re-encoded through the one rounding, which is exact for it: a pseudo-denormal
/// comes out as the normal value it is.
ExtendedBits Canonical(const Unpacked& x) {
  return RoundHalves(x.negative, x.exponent, 0, x.significand, false);
}

/// (high x 2^64 + low) / divisor for a divisor with its top bit set and high below it: the
/// quotient, and the remainder into `remainder`. Long division in 32-bit digits on 64-bit
/// integers, so that a target without a 128-bit divide instruction (wasm32) calls no library
/// routine for it.
uint64_t DivideNormalized(uint64_t high, uint64_t low, uint64_t divisor, uint64_t& remainder) {
  constexpr uint64_t kDigit = uint64_t{1} << 32;
  const uint64_t divisor_high = divisor >> 32;
  const uint64_t divisor_low = divisor & (kDigit - 1);
  // One quotient digit of (top x 2^32 + next) / divisor, top below the divisor; the estimate
  // from the divisor's high digit is at most two too large.
  const auto digit = [&](uint64_t top, uint64_t next) {
    uint64_t quotient = top / divisor_high;
    uint64_t rest = top - quotient * divisor_high;
    while (quotient >= kDigit || quotient * divisor_low > (rest << 32 | next)) {
      --quotient;
      rest += divisor_high;
      if (rest >= kDigit) break;
    }
    return quotient;
  };
  const uint64_t low_high = low >> 32;
  const uint64_t low_low = low & (kDigit - 1);
  const uint64_t first = digit(high, low_high);
  const uint64_t middle = (high << 32 | low_high) - first * divisor;  // exact modulo 2^64
  const uint64_t second = digit(middle, low_low);
  remainder = (middle << 32 | low_low) - second * divisor;
  return first << 32 | second;
}

ExtendedBits AddSigned(ExtendedBits a, ExtendedBits b, bool negate_b) {
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  if (IsNanKind(x) || IsNanKind(y)) return PropagateNan(a, b);
  if (negate_b) y.negative = !y.negative;
  if (IsInfinityKind(x)) {
    return IsInfinityKind(y) && x.negative != y.negative ? kExtendedDefaultNan : a;
  }
  if (IsInfinityKind(y)) return Infinity(y.negative);
  if (IsZeroKind(x) && IsZeroKind(y)) return Zero(x.negative && y.negative);
  if (IsZeroKind(x)) return Canonical(y);
  if (IsZeroKind(y)) return Canonical(x);

  if (x.exponent < y.exponent) std::swap(x, y);
  // The larger operand's significand sits at bits 126 and below, so that the sum cannot carry
  // out, and the other one `distance` bits lower. Its bits fall below bit 0 only from a distance
  // of 64 on; those it loses are kept as `sticky`. The shifts are of 64-bit halves, as in
  // RoundHalves.
  const UInt128 larger = static_cast<UInt128>(x.significand >> 1) << 64 | x.significand << 63;
  const int distance = x.exponent - y.exponent;
  UInt128 smaller = 0;
  bool sticky = false;
  if (distance < 64) {
    const int left = 63 - distance;
    smaller = static_cast<UInt128>(left == 0 ? 0 : y.significand >> (64 - left)) << 64 |
              y.significand << left;
  } else if (distance < 127) {
    const int right = distance - 63;
    smaller = y.significand >> right;
    sticky = (y.significand << (64 - right)) != 0;
  } else {
    sticky = true;
  }
  const int exponent = x.exponent - 63;
  if (x.negative == y.negative)
    return RoundToExtended(x.negative, exponent, larger + smaller, sticky);
  if (larger == smaller && !sticky) return Zero(false);
  if (larger > smaller) {
    // The lost bits made the smaller operand larger than `smaller`: take one unit off and keep
    // the rest as the part below.
    return RoundToExtended(x.negative, exponent, larger - smaller - (sticky ? 1 : 0), sticky);
  }
  // Only operands of one exponent get here (sticky is false): the other one is larger.
  return RoundToExtended(y.negative, exponent, smaller - larger, false);
}

}  // namespace

ExtendedBits RoundToExtended(bool negative, int exponent, UInt128 magnitude, bool sticky) {
  return RoundHalves(negative, exponent, static_cast<uint64_t>(magnitude >> 64),
                     static_cast<uint64_t>(magnitude), sticky);
}

ExtendedBits ExtendedAdd(ExtendedBits a, ExtendedBits b) { return AddSigned(a, b, false); }
ExtendedBits ExtendedSubtract(ExtendedBits a, ExtendedBits b) { return AddSigned(a, b, true); }

ExtendedBits ExtendedMultiply(ExtendedBits a, ExtendedBits b) {
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  if (IsNanKind(x) || IsNanKind(y)) return PropagateNan(a, b);
  const bool negative = x.negative != y.negative;
  if (IsInfinityKind(x) || IsInfinityKind(y)) {
    return IsZeroKind(x) || IsZeroKind(y) ? kExtendedDefaultNan : Infinity(negative);
  }
  if (IsZeroKind(x) || IsZeroKind(y)) return Zero(negative);
  return RoundToExtended(negative, x.exponent + y.exponent,
                         WideProduct(x.significand, y.significand), false);
}

ExtendedBits ExtendedDivide(ExtendedBits a, ExtendedBits b) {
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  if (IsNanKind(x) || IsNanKind(y)) return PropagateNan(a, b);
  const bool negative = x.negative != y.negative;
  if (IsInfinityKind(x)) return IsInfinityKind(y) ? kExtendedDefaultNan : Infinity(negative);
  if (IsInfinityKind(y)) return Zero(negative);
  if (IsZeroKind(y)) return IsZeroKind(x) ? kExtendedDefaultNan : Infinity(negative);
  if (IsZeroKind(x)) return Zero(negative);

  const Unpacked n = Normalized(x);
  const Unpacked d = Normalized(y);
  // One step of long division gives the quotient's 64 or 65 bits and the remainder; the next
  // quotient bit (whether twice the remainder reaches the divisor) and a sticky bit for what is
  // left below it are enough to round, subnormal results included.
  const bool carry = n.significand >= d.significand;
  uint64_t remainder = 0;
  const uint64_t quotient =
      DivideNormalized(n.significand - (carry ? d.significand : 0), 0, d.significand, remainder);
  const uint64_t short_of_divisor = d.significand - remainder;
  const bool next = remainder >= short_of_divisor;
  const uint64_t rest = next ? remainder - short_of_divisor : remainder;
  return RoundHalves(negative, n.exponent - d.exponent - 65,
                     (carry ? uint64_t{2} : 0) | quotient >> 63, quotient << 1 | (next ? 1 : 0),
                     rest != 0);
}

ExtendedBits ExtendedRemainder(ExtendedBits a, ExtendedBits b) {
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  if (IsNanKind(x) || IsNanKind(y)) return PropagateNan(a, b);
  if (IsInfinityKind(x) || IsZeroKind(y)) return kExtendedDefaultNan;
  if (IsInfinityKind(y) || IsZeroKind(x)) return Canonical(x);

  const Unpacked n = Normalized(x);
  const Unpacked d = Normalized(y);
  if (n.exponent < d.exponent || (n.exponent == d.exponent && n.significand < d.significand)) {
    return Canonical(x);
  }
  // The significand's remainder, carried down the exponent difference up to 64 bits at a time
  // (the remainder stays below the divisor, as DivideNormalized needs).
  uint64_t remainder = n.significand % d.significand;
  for (int left = n.exponent - d.exponent; left > 0 && remainder != 0;) {
    const int step = std::min(left, 64);
    const uint64_t high = step == 64 ? remainder : remainder >> (64 - step);
    const uint64_t low = step == 64 ? 0 : remainder << step;
    DivideNormalized(high, low, d.significand, remainder);
    left -= step;
  }
  if (remainder == 0) return Zero(x.negative);
  return RoundHalves(x.negative, d.exponent, 0, remainder, false);
}

ExtendedBits ExtendedRoundToEven(ExtendedBits x) {
  const Unpacked value = Unpack(x);
  if (IsNanKind(value)) return PropagateNan(x, x);
  if (value.kind != ExtendedKind::kNormal) {
    return value.kind == ExtendedKind::kSubnormal ? Zero(value.negative) : x;
  }
  const int fraction_bits = -value.exponent;
  if (fraction_bits <= 0) return x;
  if (fraction_bits > 64) return Zero(value.negative);  // below one half
  uint64_t integer = fraction_bits == 64 ? 0 : value.significand >> fraction_bits;
  const uint64_t fraction = fraction_bits == 64
                                ? value.significand
                                : value.significand & ((uint64_t{1} << fraction_bits) - 1);
  const uint64_t half = uint64_t{1} << (fraction_bits - 1);
  if (fraction > half || (fraction == half && (integer & 1) != 0)) ++integer;
  return RoundHalves(value.negative, 0, 0, integer, false);
}

ExtendedBits ExtendedScale(ExtendedBits x, int exponent) {
  const Unpacked value = Unpack(x);
  if (IsNanKind(value)) return PropagateNan(x, x);
  if (value.kind == ExtendedKind::kInfinity || value.kind == ExtendedKind::kZero) return x;
  // Beyond these bounds every result is infinite or zero; the bounds keep the sum in an int.
  constexpr int kBeyondRange = 1 << 17;
  exponent = std::clamp(exponent, -kBeyondRange, kBeyondRange);
  return RoundHalves(value.negative, value.exponent + exponent, 0, value.significand, false);
}

double ExtendedToDouble(ExtendedBits x) {
  const Unpacked value = Unpack(x);
  const uint64_t sign = value.negative ? uint64_t{1} << 63 : 0;
  constexpr uint64_t kExponentField = uint64_t{0x7FF} << 52;
  switch (value.kind) {
    case ExtendedKind::kNan: {
      // Quiet, with the top of the payload.
      const uint64_t payload = (x.significand << 1) >> 12;
      return BitCast<double>(sign | kExponentField | (uint64_t{1} << 51) | payload);
    }
    case ExtendedKind::kInfinity:
      return BitCast<double>(sign | kExponentField);
    case ExtendedKind::kZero:
      return BitCast<double>(sign);
    default:
      break;
  }
  const Unpacked normal = Normalized(value);
  int biased = normal.exponent + 63 + 1023;
  int dropped_bits = 11;
  if (biased < 1) {
    dropped_bits += 1 - biased;
    biased = 0;
  }
  if (dropped_bits > 64) return BitCast<double>(sign);
  const uint64_t significand = normal.significand;
  const uint64_t dropped =
      dropped_bits == 64 ? significand : significand & ((uint64_t{1} << dropped_bits) - 1);
  const uint64_t half = uint64_t{1} << (dropped_bits - 1);
  uint64_t kept = dropped_bits == 64 ? 0 : significand >> dropped_bits;
  if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
  if (biased == 0) return BitCast<double>(sign | kept);  // a carry into bit 52 makes it normal
  if (kept == uint64_t{1} << 53) {
    kept >>= 1;
    ++biased;
  }
  if (biased >= 0x7FF) return BitCast<double>(sign | kExponentField);
  return BitCast<double>(sign | static_cast<uint64_t>(biased) << 52 |
                         (kept & ((uint64_t{1} << 52) - 1)));
}
