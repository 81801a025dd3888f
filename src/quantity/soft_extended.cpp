#include "quantity/soft_extended.h"

#include <mpfr.h>

#include <bit>
#include <cassert>
#include <cstring>
#include <limits>

#include "platform.h"

namespace {

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "a limb of 32 or 64 bits");
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a value as 0.1xxx x 2^e: the smallest subnormal, 2^-16445, has e = -16444; the
// largest finite value is just below 2^16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

/// An MPFR number of 64 bits on the stack, without an allocation.
struct Number {
  mp_limb_t limbs[kLimbs];
  mpfr_t value;

  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;

  Number() { mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, kPrecision, limbs); }

  explicit Number(ExtendedBits bits) {
    const int sign = (bits.sign_exponent & kExtendedSignBit) != 0 ? -1 : 1;
    uint64_t significand = bits.significand;
    int kind = MPFR_REGULAR_KIND;
    mpfr_exp_t exponent = 0;
    switch (KindOf(bits)) {
      case ExtendedKind::kInfinity:
        kind = MPFR_INF_KIND;
        break;
      case ExtendedKind::kNan:
        kind = MPFR_NAN_KIND;
        break;
      case ExtendedKind::kZero:
        kind = MPFR_ZERO_KIND;
        break;
      case ExtendedKind::kSubnormal: {
        // significand x 2^-16445, normalised here.
        const int shift = std::countl_zero(significand);
        significand <<= shift;
        exponent = 2 - kExtendedBias - shift;
        break;
      }
      case ExtendedKind::kNormal:
        exponent = BiasedExponent(bits) - kExtendedBias + 1;
        break;
    }
    for (int i = 0; i < kLimbs; ++i) {
      limbs[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
    }
    mpfr_custom_init_set(value, sign * kind, exponent, kPrecision, limbs);
  }

  /// The x87 encoding of the value, which must lie in the x87 range.
  ExtendedBits Bits() const {
    assert(!mpfr_regular_p(value) ||
           (mpfr_get_exp(value) >= kMinExponent && mpfr_get_exp(value) <= kMaxExponent));
    const uint16_t sign = mpfr_signbit(value) ? kExtendedSignBit : uint16_t{0};
    if (mpfr_nan_p(value)) {
      return {uint64_t{3} << 62, static_cast<uint16_t>(kExtendedExponentMask | sign)};
    }
    if (mpfr_inf_p(value)) {
      return {uint64_t{1} << 63, static_cast<uint16_t>(kExtendedExponentMask | sign)};
    }
    if (mpfr_zero_p(value)) return {0, sign};
    uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i) {
      significand |= static_cast<uint64_t>(limbs[i]) << (i * GMP_NUMB_BITS);
    }
    const long biased = mpfr_get_exp(value) - 1 + kExtendedBias;
    if (biased >= 1) return {significand, static_cast<uint16_t>(biased | sign)};
    return {significand >> (1 - biased), sign};
  }
};

/// Sets x87's exponent range, once in each thread: every operation below works in it, and nothing
/// else in the program uses MPFR. MPFR built thread-safe (as Debian builds it) keeps the range
/// per thread, so a flag per thread is what makes it hold in any of them; testing it is one load.
void UseExtendedRange() {
  thread_local bool set = false;
  if (set) return;
  mpfr_set_emin(kMinExponent);
  mpfr_set_emax(kMaxExponent);
  set = true;
}

/// Rounds an MPFR result a second time where it falls among the subnormals, as x87 does once.
SoftExtended Finish(Number& result, int ternary) {
  mpfr_subnormalize(result.value, ternary, MPFR_RNDN);
  return SoftExtended(result.Bits());
}

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Compute(BinaryOperation operation, SoftExtended a, SoftExtended b) {
  UseExtendedRange();
  const Number x(a.bits);
  const Number y(b.bits);
  Number result;
  return Finish(result, operation(result.value, x.value, y.value, MPFR_RNDN));
}

using Wide = UInt128;

/// Both operands normal: the common case, which the two products and quotients below round
/// without MPFR.
bool BothNormal(ExtendedBits a, ExtendedBits b) {
  return KindOf(a) == ExtendedKind::kNormal && KindOf(b) == ExtendedKind::kNormal;
}

/// significand + rounding x 2^(unbiased - 63), rounded to nearest even; `above` and `tie` say
/// where the dropped part lies against half a unit. False when the result is not normal.
bool Pack(uint64_t significand, bool above, bool tie, int unbiased, bool negative,
          SoftExtended& result) {
  if (above || (tie && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = uint64_t{1} << 63;
      ++unbiased;
    }
  }
  const int biased = unbiased + kExtendedBias;
  if (biased < 1 || biased >= kExtendedExponentMask) return false;
  result.bits = {significand,
                 static_cast<uint16_t>(biased | (negative ? kExtendedSignBit : uint16_t{0}))};
  return true;
}

int Unbiased(ExtendedBits x) { return BiasedExponent(x) - kExtendedBias; }
bool Negative(ExtendedBits a, ExtendedBits b) {
  return ((a.sign_exponent ^ b.sign_exponent) & kExtendedSignBit) != 0;
}

bool MultiplyNormal(ExtendedBits a, ExtendedBits b, SoftExtended& result) {
  if (!BothNormal(a, b)) return false;
  const Wide product = static_cast<Wide>(a.significand) * b.significand;
  const int shift = (product >> 127) != 0 ? 64 : 63;
  const Wide rest = product & ((Wide{1} << shift) - 1);
  const Wide half = Wide{1} << (shift - 1);
  return Pack(static_cast<uint64_t>(product >> shift), rest > half, rest == half,
              Unbiased(a) + Unbiased(b) + shift - 63, Negative(a, b), result);
}

bool DivideNormal(ExtendedBits a, ExtendedBits b, SoftExtended& result) {
  if (!BothNormal(a, b)) return false;
  const Wide dividend = static_cast<Wide>(a.significand) << 64;
  const Wide quotient = dividend / b.significand;
  const uint64_t remainder = static_cast<uint64_t>(dividend % b.significand);
  if ((quotient >> 64) != 0) {
    const bool dropped = (quotient & 1) != 0;
    return Pack(static_cast<uint64_t>(quotient >> 1), dropped && remainder != 0,
                dropped && remainder == 0, Unbiased(a) - Unbiased(b), Negative(a, b), result);
  }
  const Wide twice = static_cast<Wide>(remainder) * 2;
  return Pack(static_cast<uint64_t>(quotient), twice > b.significand, twice == b.significand,
              Unbiased(a) - Unbiased(b) - 1, Negative(a, b), result);
}

}  // namespace

SoftExtended::SoftExtended(long double value) {
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    // The compiler's long double is the x87 format: its bytes are the encoding.
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof bytes);
    bits = BitsFromBytes(bytes);
  } else {
    UseExtendedRange();
    Number result;
    *this = Finish(result, mpfr_set_ld(result.value, value, MPFR_RNDN));
  }
}

SoftExtended::operator double() const {
  const Number x(bits);
  return mpfr_get_d(x.value, MPFR_RNDN);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Compute(mpfr_add, a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return Compute(mpfr_sub, a, b); }
SoftExtended operator*(SoftExtended a, SoftExtended b) {
  SoftExtended result;
  if (MultiplyNormal(a.bits, b.bits, result)) return result;
  return Compute(mpfr_mul, a, b);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  SoftExtended result;
  if (DivideNormal(a.bits, b.bits, result)) return result;
  return Compute(mpfr_div, a, b);
}

SoftExtended ScaleByPowerOfTwo(SoftExtended x, int exponent) {
  UseExtendedRange();
  const Number value(x.bits);
  Number result;
  return Finish(result, mpfr_mul_2si(result.value, value.value, exponent, MPFR_RNDN));
}

SoftExtended TruncatedRemainder(SoftExtended x, SoftExtended y) { return Compute(mpfr_fmod, x, y); }

SoftExtended RoundToEven(SoftExtended x) {
  UseExtendedRange();
  const Number value(x.bits);
  Number result;
  return Finish(result, mpfr_rint(result.value, value.value, MPFR_RNDN));
}

void ConvertDecimal(const char* c_form, SoftExtended& value) {
  UseExtendedRange();
  Number result;
  value = Finish(result, mpfr_strtofr(result.value, c_form, nullptr, 10, MPFR_RNDN));
}

int LeadingDecimalDigits(SoftExtended magnitude, int count, char* digits) {
  assert(count >= 1 && count <= 40 && IsFinite(magnitude) && magnitude > 0);
  const Number value(magnitude.bits);
  char buffer[48];
  mpfr_exp_t exponent = 0;
  mpfr_get_str(buffer, &exponent, 10, static_cast<size_t>(count), value.value, MPFR_RNDN);
  std::memcpy(digits, buffer, static_cast<size_t>(count));
  return static_cast<int>(exponent - 1);
}
