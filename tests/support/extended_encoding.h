#pragma once

#include <cstdint>
#include <utility>

#include "quantity/extended_bits.h"

/// An 80-bit value as its significand and sign-exponent word, so that a failed comparison shows
/// the encoding.
inline std::pair<std::uint64_t, int> Encoding(ExtendedBits bits) {
  return {bits.significand, bits.sign_exponent};
}
