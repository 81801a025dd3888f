#include "parts/e_series.h"

#include <array>

namespace {

constexpr std::array<std::uint16_t, 12> kE12Decade = {10, 12, 15, 18, 22, 27,
                                                      33, 39, 47, 56, 68, 82};
constexpr std::array<std::uint16_t, 24> kE24Decade = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<std::uint16_t, 96> kE96Decade = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

/// 10^n for 0 <= n <= 27, exact in 80 bits (5^27 < 2^64).
Quantity ExactPowerOfTen(int n) {
  Quantity power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

/// value x 10^k, rounded once: a division by the exact power for a negative k.
Quantity TimesPowerOfTen(Quantity value, int k) {
  return k >= 0 ? value * ExactPowerOfTen(k) : value / ExactPowerOfTen(-k);
}

// The decades searched: 1 pΩ (significand 10 or 100 x 10^-13 or 10^-14) up to 1,000 TΩ.
constexpr int kLowestExponent = -14;
constexpr int kHighestExponent = 14;

}  // namespace

const ESeries kE12{"E12", 2, kE12Decade.data(), kE12Decade.size(), BandColor::kSilver};
const ESeries kE24{"E24", 2, kE24Decade.data(), kE24Decade.size(), BandColor::kGold};
const ESeries kE96{"E96", 3, kE96Decade.data(), kE96Decade.size(), BandColor::kBrown};

std::optional<StandardValue> NearestStandardValue(Quantity value, const ESeries& series) {
  if (!(value >= kTrillionth && value < ExactPowerOfTen(15))) return std::nullopt;
  // The value scaled into the decade of whole significands, [10^(digits-1), 10^digits): its
  // neighbours there are whole numbers, so a decimal value halfway between two stays halfway.
  const Quantity decade_end = ExactPowerOfTen(series.digits);
  const Quantity decade_start = ExactPowerOfTen(series.digits - 1);
  int exponent = 0;
  Quantity scaled = value;
  while (scaled >= decade_end && exponent < kHighestExponent) {
    ++exponent;
    scaled = TimesPowerOfTen(value, -exponent);
  }
  while (scaled < decade_start && exponent > kLowestExponent) {
    --exponent;
    scaled = TimesPowerOfTen(value, -exponent);
  }
  // The candidates: the decade's values and the next decade's first, in ascending order.
  unsigned best = series.decade[0];
  Quantity best_distance = Abs(scaled - best);
  for (std::size_t i = 1; i <= series.size; ++i) {
    const unsigned candidate =
        i < series.size ? series.decade[i] : static_cast<unsigned>(series.decade[0]) * 10;
    const Quantity distance = Abs(scaled - candidate);
    if (distance <= best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  if (best == static_cast<unsigned>(series.decade[0]) * 10)
    return StandardValue{best / 10, exponent + 1};
  return StandardValue{best, exponent};
}

Quantity QuantityOf(StandardValue value) {
  return TimesPowerOfTen(static_cast<Quantity>(value.significand), value.exponent);
}

std::vector<BandColor> StandardBands(StandardValue value, const ESeries& series) {
  // Gold multiplies by 0.1 and silver by 0.01; black to white by 10^0 to 10^9.
  if (value.exponent < -2 || value.exponent > 9) return {};
  std::vector<BandColor> bands;
  unsigned divisor = 1;
  for (int i = 1; i < series.digits; ++i) divisor *= 10;
  for (; divisor > 0; divisor /= 10) {
    bands.push_back(static_cast<BandColor>(value.significand / divisor % 10));
  }
  if (value.exponent == -1) {
    bands.push_back(BandColor::kGold);
  } else if (value.exponent == -2) {
    bands.push_back(BandColor::kSilver);
  } else {
    bands.push_back(static_cast<BandColor>(value.exponent));
  }
  bands.push_back(series.tolerance);
  return bands;
}
