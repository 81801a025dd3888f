#include "quantity/decimal_conversion.h"

#include <bit>
#include <cassert>
#include <cmath>

#include "quantity/big_integer.h"
#include "quantity/extended_arithmetic.h"

namespace {

/// 10^k for k = 0 to 27, each 5^k x 2^k.
struct ExactPowersOfTen {
  ExtendedBits power[kLargestExactPowerOfTen + 1];
  constexpr ExactPowersOfTen() : power() {
    uint64_t five = 1;
    for (int k = 0; k <= kLargestExactPowerOfTen; ++k, five *= 5) power[k] = NormalBits(five, k);
  }
};
constexpr ExactPowersOfTen kExactPowersOfTen;

/// Digits beyond these are replaced by one nonzero digit: no two texts that agree in their
/// first 11,515 significant digits lie on either side of a halfway point between 80-bit values.
constexpr int64_t kMostDigits = 11600;
/// A value of 10^4933 or more is beyond the largest (about 1.19 x 10^4932); one below 10^-4951
/// is below half the smallest subnormal (about 3.65 x 10^-4951).
constexpr int64_t kLargestLeadingExponent = 4932;
constexpr int64_t kSmallestLeadingExponent = -4951;

/// The integer and fraction digits read as one run.
struct DigitRun {
  std::string_view head;
  std::string_view tail;
  size_t size() const { return head.size() + tail.size(); }
  char operator[](size_t i) const { return i < head.size() ? head[i] : tail[i - head.size()]; }
};

ExtendedBits WithSign(ExtendedBits bits, bool negative) {
  if (negative) bits.sign_exponent |= kExtendedSignBit;
  return bits;
}

/// value x 2^exponent, the top 128 bits of value rounded with the rest as sticky.
ExtendedBits RoundBig(bool negative, const BigInteger& value, int64_t exponent) {
  const int bits = value.BitLength();
  const int from = bits > 128 ? bits - 128 : 0;
  return RoundToExtended(negative, static_cast<int>(exponent) + from, value.BitsFrom(from),
                         value.AnyBitBelow(from));
}

}  // namespace

ExtendedBits ExactPowerOfTen(int k) {
  assert(k >= 0 && k <= kLargestExactPowerOfTen);
  return kExactPowersOfTen.power[k];
}

ExtendedBits DecimalToExtended(const DecimalText& text) {
  const DigitRun digits{text.integer_digits, text.fraction_digits};
  size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  if (first == digits.size()) return WithSign({0, 0}, text.negative);
  size_t end = digits.size();
  while (digits[end - 1] == '0') --end;

  // value = significant x 10^exponent, with no zeros at either end of significant.
  auto count = static_cast<int64_t>(end - first);
  int64_t exponent = text.exponent - static_cast<int64_t>(text.fraction_digits.size()) +
                     static_cast<int64_t>(digits.size() - end);
  const int64_t leading = exponent + count - 1;
  if (leading > kLargestLeadingExponent) {
    return WithSign({uint64_t{1} << 63, kExtendedExponentMask}, text.negative);
  }
  if (leading < kSmallestLeadingExponent) return WithSign({0, 0}, text.negative);

  if (count <= 19 && exponent >= -kLargestExactPowerOfTen && exponent <= kLargestExactPowerOfTen) {
    uint64_t significant = 0;
    for (size_t i = first; i < end; ++i)
      significant = significant * 10 + static_cast<uint64_t>(digits[i] - '0');
    const ExtendedBits whole = NormalBits(significant, 0);
    const ExtendedBits power = kExactPowersOfTen.power[exponent < 0 ? -exponent : exponent];
    return WithSign(exponent < 0 ? ExtendedDivide(whole, power) : ExtendedMultiply(whole, power),
                    text.negative);
  }

  // The exact path. Too many digits: keep the first kMostDigits and a 1 for the rest, which are
  // not all zeros (the last is not).
  const bool truncated = count > kMostDigits;
  if (truncated) {
    exponent += count - kMostDigits - 1;
    count = kMostDigits;
  }
  BigInteger value(0);
  for (int64_t i = 0; i < count; ++i) {
    value.MultiplyAdd(10, static_cast<uint32_t>(digits[first + static_cast<size_t>(i)] - '0'));
  }
  if (truncated) value.MultiplyAdd(10, 1);

  if (exponent >= 0) {
    value.MultiplyByPowerOfFive(static_cast<int>(exponent));
    return RoundBig(text.negative, value, exponent);
  }
  // value / 10^k = (value x 2^shift / 5^k) x 2^(-shift - k), the quotient taken to 62 to 64
  // bits, then three more and a sticky bit.
  const int k = static_cast<int>(-exponent);
  BigInteger divisor(1);
  divisor.MultiplyByPowerOfFive(k);
  const int shift = divisor.BitLength() - value.BitLength() + 63;
  if (shift >= 0) {
    value.ShiftLeft(shift);
  } else {
    divisor.ShiftLeft(-shift);
  }
  const uint64_t quotient = DivideInPlace(value, divisor);
  value.ShiftLeft(3);
  const uint64_t eighths = DivideInPlace(value, divisor);
  return RoundToExtended(text.negative, -shift - k - 3,
                         static_cast<UInt128>(quotient) << 3 | eighths, !value.IsZero());
}

int ExtendedDecimalDigits(ExtendedBits magnitude, int count, char* digits) {
  const ExtendedKind kind = KindOf(magnitude);
  assert(count >= 1 && count <= 18 &&
         (kind == ExtendedKind::kNormal || kind == ExtendedKind::kSubnormal) &&
         (magnitude.sign_exponent & kExtendedSignBit) == 0);
  (void)kind;
  uint64_t lowest = 1;
  for (int i = 1; i < count; ++i) lowest *= 10;
  const uint64_t beyond = lowest * 10;

  // magnitude = significand x 2^binary, significand normalised.
  const int leading_zeros = std::countl_zero(magnitude.significand);
  const uint64_t significand = magnitude.significand << leading_zeros;
  const int binary = (BiasedExponent(magnitude) == 0 ? 1 : BiasedExponent(magnitude)) -
                     kExtendedBias - 63 - leading_zeros;
  // A first guess of the decimal exponent, corrected below when it is one off.
  int decimal = static_cast<int>(std::floor((binary + 63) * 0.30102999566398120));
  for (;;) {
    // quotient = magnitude / 10^scale as numerator / denominator.
    const int scale = decimal - (count - 1);
    BigInteger numerator(significand);
    BigInteger denominator(1);
    if (binary - scale >= 0) {
      numerator.ShiftLeft(binary - scale);
    } else {
      denominator.ShiftLeft(scale - binary);
    }
    if (scale >= 0) {
      denominator.MultiplyByPowerOfFive(scale);
    } else {
      numerator.MultiplyByPowerOfFive(-scale);
    }
    uint64_t quotient = DivideInPlace(numerator, denominator);
    if (quotient >= beyond) {
      ++decimal;
      continue;
    }
    if (quotient < lowest) {
      --decimal;
      continue;
    }
    numerator.ShiftLeft(1);  // twice the remainder, against the denominator
    const int half = Compare(numerator, denominator);
    if (half > 0 || (half == 0 && (quotient & 1) != 0)) ++quotient;
    if (quotient == beyond) {
      quotient = lowest;
      ++decimal;
    }
    for (int i = count; i-- > 0;) {
      digits[i] = static_cast<char>('0' + quotient % 10);
      quotient /= 10;
    }
    return decimal;
  }
}
