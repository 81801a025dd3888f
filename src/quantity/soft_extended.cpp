#include "quantity/soft_extended.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "quantity/extended_arithmetic.h"

SoftExtended::SoftExtended(long double value) {
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    // The compiler's long double is the x87 format: its bytes are the encoding.
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof bytes);
    bits = BitsFromBytes(bytes);
  } else {
    // Any binary format of up to 128 significand bits (a double, or IEEE's quadruple): its top 64
    // bits and the next 64, rounded once.
    const bool negative = std::signbit(value);
    // NaN, infinity and zero are settled first: frexp yields no usable exponent for the first two,
    // and zero has no leading bit to scale.
    if (std::isnan(value)) {
      bits = std::numeric_limits<SoftExtended>::quiet_NaN().bits;
    } else if (std::isinf(value)) {
      bits = std::numeric_limits<SoftExtended>::infinity().bits;
    } else if (value == 0) {
      bits = {};
    } else {
      int exponent = 0;
      // high lies in [2^63, 2^64), so its integer part fills 64 bits and the fraction left over
      // supplies the next 64. For 1.0, frexp gives 0.5 and exponent 1, so top is 2^63, next is 0
      // and the value is 2^127 * 2^(1 - 128).
      const long double high = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
      const auto top = static_cast<uint64_t>(high);
      const long double low = std::ldexp(high - static_cast<long double>(top), 64);
      const auto next = static_cast<uint64_t>(low);
      bits = RoundToExtended(false, exponent - 128, static_cast<UInt128>(top) << 64 | next,
                             low != static_cast<long double>(next));
    }
    // The sign goes on last, so that a negative zero keeps it too.
    if (negative) bits.sign_exponent |= kExtendedSignBit;
  }
}

SoftExtended::operator double() const { return ExtendedToDouble(bits); }

SoftExtended ScaleByPowerOfTwo(SoftExtended x, int exponent) {
  return SoftExtended(ExtendedScale(x.bits, exponent));
}
SoftExtended TruncatedRemainder(SoftExtended x, SoftExtended y) {
  return SoftExtended(ExtendedRemainder(x.bits, y.bits));
}
SoftExtended RoundToEven(SoftExtended x) { return SoftExtended(ExtendedRoundToEven(x.bits)); }
