#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
inline constexpr std::array<TColorEntry, 12> kBandColors = {{
    {"Black", {0, 1.0L, 0.0L}},
    {"Brown", {1, 10.0L, 1.0L}},
    {"Red", {2, 100.0L, 2.0L}},
    {"Orange", {3, 1000.0L, 0.0L}},
    {"Yellow", {4, 10000.0L, 0.0L}},
    {"Green", {5, 100000.0L, 0.5L}},
    {"Blue", {6, 1000000.0L, 0.25L}},
    {"Violet", {7, 10000000.0L, 0.1L}},
    {"Gray", {8, 100000000.0L, 0.05L}},
    {"White", {9, 1000000000.0L, 0.0L}},
    {"Gold", {kNoDigit, 0.1L, 5.0L}},
    {"Silver", {kNoDigit, 0.01L, 10.0L}},
}};
