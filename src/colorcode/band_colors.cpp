/*
 * Builds the list of twelve band colours, pairing each name with its digit, multiplier and percent
 * tolerance; gold and silver carry kNoDigit because they serve as multiplier or tolerance.
 */
#include "colorcode/band_colors.h"

namespace {

// 0.1, 0.05 and 0.01 as their nearest 80-bit values.
constexpr Quantity kTenth = ExactQuantity(0xCCCCCCCCCCCCCCCD, -67);
constexpr Quantity kTwentieth = ExactQuantity(0xCCCCCCCCCCCCCCCD, -68);
// The integer is about 0.64 * 2^64, so scaling by 2^-70 leaves 0.64 / 64 = 0.01.
constexpr Quantity kHundredth = ExactQuantity(0xA3D70A3D70A3D70A, -70);

}  // namespace

std::vector<TColorEntry> BuildBandColors() {
  return {
      {"Black", {0, 1, 0}},
      {"Brown", {1, 10, 1}},
      {"Red", {2, 100, 2}},
      {"Orange", {3, 1000, 0}},
      {"Yellow", {4, 10000, 0}},
      {"Green", {5, 100000, ExactQuantity(1, -1)}},
      {"Blue", {6, 1000000, ExactQuantity(1, -2)}},
      {"Violet", {7, 10000000, kTenth}},
      {"Gray", {8, 100000000, kTwentieth}},
      {"White", {9, 1000000000, 0}},
      {"Gold", {kNoDigit, kTenth, 5}},
      {"Silver", {kNoDigit, kHundredth, 10}},
  };
}
