#include "colorcode/band_colors.h"

std::vector<TColorEntry> BuildBandColors() {
  return {
      {"Black", {0, 1.0L, 0.0L}},         {"Brown", {1, 10.0L, 1.0L}},
      {"Red", {2, 100.0L, 2.0L}},         {"Orange", {3, 1000.0L, 0.0L}},
      {"Yellow", {4, 10000.0L, 0.0L}},    {"Green", {5, 100000.0L, 0.5L}},
      {"Blue", {6, 1000000.0L, 0.25L}},   {"Violet", {7, 10000000.0L, 0.1L}},
      {"Gray", {8, 100000000.0L, 0.05L}}, {"White", {9, 1000000000.0L, 0.0L}},
      {"Gold", {kNoDigit, 0.1L, 5.0L}},   {"Silver", {kNoDigit, 0.01L, 10.0L}},
  };
}
