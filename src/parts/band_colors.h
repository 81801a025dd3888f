#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "quantity/quantity.h"

/// What one colour means in each kind of band: as a digit, as the multiplier, as the tolerance.
struct BandMeaning {
  uint8_t digit;        ///< 0 to 9, or kNoDigit for a colour that cannot stand in a digit band.
  Quantity multiplier;  ///< The factor in the multiplier band.
  Quantity tolerance;   ///< Percent in the tolerance band; 0 for a colour without one.
};

inline constexpr uint8_t kNoDigit = 10;

/// One key of the colour code: the colour's name and what it means in each band.
struct ColorKey {
  std::string_view name;
  BandMeaning meaning;
};

// 0.1, 0.05 and 0.01 as their nearest 80-bit values; 0.5 and 0.25 are exact.
inline constexpr Quantity kTenth = TimesTwoToThe(0xCCCCCCCCCCCCCCCD, -67);
inline constexpr Quantity kTwentieth = TimesTwoToThe(0xCCCCCCCCCCCCCCCD, -68);
inline constexpr Quantity kHundredth = TimesTwoToThe(0xA3D70A3D70A3D70A, -70);
inline constexpr Quantity kHalf = TimesTwoToThe(1, -1);
inline constexpr Quantity kQuarter = TimesTwoToThe(1, -2);

/// The twelve colours in key order: an entry's position is its key value, written as one
/// upper-case hexadecimal digit.
inline constexpr std::array<ColorKey, 12> kColorKeys = {{
    {"Black", {0, 1, 0}},
    {"Brown", {1, 10, 1}},
    {"Red", {2, 100, 2}},
    {"Orange", {3, 1000, 0}},
    {"Yellow", {4, 10000, 0}},
    {"Green", {5, 100000, kHalf}},
    {"Blue", {6, 1000000, kQuarter}},
    {"Violet", {7, 10000000, kTenth}},
    {"Gray", {8, 100000000, kTwentieth}},
    {"White", {9, 1000000000, 0}},
    {"Gold", {kNoDigit, kTenth, 5}},
    {"Silver", {kNoDigit, kHundredth, 10}},
}};
