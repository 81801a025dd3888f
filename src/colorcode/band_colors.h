#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "quantity/quantity.h"

/// What one colour means in each kind of band.
struct TBandColor {
  uint8_t digit;        ///< 0 to 9, or kNoDigit for a colour that cannot stand in a digit band.
  Quantity multiplier;  ///< The factor in the multiplier band.
  Quantity tolerance;   ///< Percent in the tolerance band; 0 for a colour without one.
};

inline constexpr uint8_t kNoDigit = 10;

struct TColorEntry {
  std::string_view name;
  TBandColor color;
};

/// The twelve colours in key order: an entry's position is its key value, written as one
/// upper-case hexadecimal digit.
std::vector<TColorEntry> BuildBandColors();
