#pragma once

#include "platform.h"
#include "quantity/extended_bits.h"

// The x87 unit's operations on encodings, as it computes them with 64-bit precision control and
// round to nearest even: subnormal results rounded once on their own grid, an overflow infinite,
// signed zeros, and every encoding it takes for an invalid operand (see KindOf) giving NaN. The
// software 80-bit type and the decimal conversions of every platform use them.

ExtendedBits ExtendedAdd(ExtendedBits a, ExtendedBits b);
ExtendedBits ExtendedSubtract(ExtendedBits a, ExtendedBits b);
ExtendedBits ExtendedMultiply(ExtendedBits a, ExtendedBits b);
ExtendedBits ExtendedDivide(ExtendedBits a, ExtendedBits b);
/// a - n x b with n the quotient truncated toward zero, exact (fmod).
ExtendedBits ExtendedRemainder(ExtendedBits a, ExtendedBits b);
/// The nearest integer, ties to even, with the sign of x (nearbyint).
ExtendedBits ExtendedRoundToEven(ExtendedBits x);
/// x x 2^exponent, rounded once (ldexp).
ExtendedBits ExtendedScale(ExtendedBits x, int exponent);
/// The nearest double, ties to even, as the x87 store to a double rounds; a NaN keeps its payload.
double ExtendedToDouble(ExtendedBits x);

/// (magnitude + a part below its last bit) x 2^exponent, rounded to nearest even into the format,
/// where `sticky` says that part is not zero (it is then less than one unit of the last bit): the
/// one rounding of every operation above and of the conversions.
ExtendedBits RoundToExtended(bool negative, int exponent, UInt128 magnitude, bool sticky);

/// The x87 default NaN, the result of an invalid operation.
inline constexpr ExtendedBits kExtendedDefaultNan{uint64_t{3} << 62,
                                                  kExtendedExponentMask | kExtendedSignBit};
