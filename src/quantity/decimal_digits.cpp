/*
 * Turns a finite, non-negative quantity into 18 correctly rounded digits and a decimal exponent.
 * SignificantDigits first asks SignificantInteger, which scales the 64-bit significand by a power
 * of ten in one 128-bit product, and falls back to the big-integer conversion when that gives
 * nothing. Both paths round ties to even, so the choice of path does not change the digits.
 */
#include "quantity/decimal_digits.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "platform.h"
#include "quantity/decimal_conversion.h"

namespace {

/// The quantity type's own correctly rounded conversion, for every finite value.
DecimalDigits DigitsByConversion(Quantity magnitude) {
  DecimalDigits result;
  result.exponent = ExtendedDecimalDigits(BitsOf(magnitude), DecimalDigits::kCount, result.digits);
  return result;
}

constexpr uint64_t kPowersOfTen[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};
constexpr uint64_t kLowest = kPowersOfTen[DecimalDigits::kCount - 1];
constexpr uint64_t kBeyond = kPowersOfTen[DecimalDigits::kCount];

// WriteDigits steps back two places at a time; an odd count would make its last copy start before
// the array.
static_assert(DecimalDigits::kCount % 2 == 0);

// Fills from the last pair back, so a small n gets leading zeros and 0 gives eighteen of them; n
// must be below kBeyond or its top digits are lost.
void WriteDigits(uint64_t n, DecimalDigits& out) {
  for (int i = DecimalDigits::kCount; i > 0; i -= 2) {
    std::memcpy(out.digits + i - 2, kDigitPairs.of(n % 100), 2);
    n /= 100;
  }
}

}  // namespace

std::optional<DecimalInteger> SignificantInteger(Quantity magnitude) {
  assert(IsFinite(magnitude) && !SignBit(magnitude));
  if (magnitude == 0) return DecimalInteger{0, 0};
  const ExtendedBits bits = BitsOf(magnitude);
  const uint64_t significand = bits.significand;
  if (KindOf(bits) != ExtendedKind::kNormal) return std::nullopt;
  const int biased = BiasedExponent(bits);
  const int shift = kExtendedBias + 63 - biased;  // magnitude = significand / 2^shift
  // Keeps the 128-bit shifts below in range.
  if (shift < 0 || shift > 127) return std::nullopt;

  // A first guess at the decimal exponent from the binary one, floor((63 - shift) log10 2) in
  // integers; corrected below.
  int exponent = ((63 - shift) * 78913) >> 18;
  // Each attempt rescales the original significand, so nothing is rounded twice. For 10, shift is
  // 60 and the guess 0; scale 17 gives 10^18, which is too large, so exponent becomes 1 and scale
  // 16 gives 10^17.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = DecimalDigits::kCount - 1 - exponent;
    // The table ends at 10^19, so only exponents from -2 to 17 can be scaled here.
    if (scale < 0 || scale > 19) return std::nullopt;
    const UInt128 product = WideProduct(significand, kPowersOfTen[scale]);
    uint64_t whole;
    UInt128 rest = 0;
    UInt128 half = 0;
    // With no fraction bits, half stays 0, and the half != 0 test below then prevents a false tie.
    if (shift == 0) {
      if (product >> 64 != 0) return std::nullopt;
      whole = static_cast<uint64_t>(product);
    } else {
      const UInt128 whole_wide = product >> shift;
      if (whole_wide >> 64 != 0) return std::nullopt;
      whole = static_cast<uint64_t>(whole_wide);
      rest = product & ((static_cast<UInt128>(1) << shift) - 1);
      half = static_cast<UInt128>(1) << (shift - 1);
    }
    if (whole >= kBeyond) {
      ++exponent;
      continue;
    }
    if (whole < kLowest) {
      --exponent;
      continue;
    }
    if (rest > half || (rest == half && half != 0 && (whole & 1) != 0)) ++whole;
    // Rounding 999999999999999999 up gives 19 digits; 10^17 with the next exponent is the same
    // value.
    if (whole == kBeyond) {
      whole = kLowest;
      ++exponent;
    }
    return DecimalInteger{whole, exponent};
  }
  return std::nullopt;
}

DecimalDigits SignificantDigits(Quantity magnitude) {
  assert(IsFinite(magnitude) && !SignBit(magnitude));
  const std::optional<DecimalInteger> number = SignificantInteger(magnitude);
  // Zero never reaches this call, which accepts only normal and subnormal values:
  // SignificantInteger has already answered it.
  if (!number) return DigitsByConversion(magnitude);
  DecimalDigits result;
  WriteDigits(number->digits, result);
  result.exponent = number->exponent;
  return result;
}
