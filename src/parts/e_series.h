#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/figure.h"
#include "quantity/quantity.h"

// The standard resistor values: the E12, E24 and E96 series, and the part of a series nearest to
// a computed resistance.

/// A series: its name, its values in one decade as whole numbers of `digits` significant digits
/// (10 to 82, 100 to 976) in ascending order, and the tolerance band its parts carry.
struct ESeries {
  std::string_view name;
  int digits;
  const std::uint16_t* decade;
  std::size_t size;
  BandColor tolerance;  ///< E12 silver (10 %), E24 gold (5 %), E96 brown (1 %)
};

extern const ESeries kE12;
extern const ESeries kE24;
extern const ESeries kE96;
/// The series a figure offers, in this order.
inline const ESeries* const kStandardSeries[] = {&kE12, &kE24, &kE96};

/// A value of a series: significand x 10^exponent, the significand with the series' digits.
struct StandardValue {
  unsigned significand;
  int exponent;

  bool operator==(const StandardValue&) const = default;
};

/// The value of `series` nearest to `value`: the nearer of its two neighbours by the difference,
/// so that the part chosen is the one whose error is the smaller; exactly halfway (11 between 10
/// and 12 of E12) the larger, which passes the smaller current. Nothing for a value outside 1 pΩ
/// to 1,000 TΩ (the display prefixes' range), for 0, a negative value or one that is not finite.
std::optional<StandardValue> NearestStandardValue(Quantity value, const ESeries& series);

/// significand x 10^exponent in 80 bits, rounded once.
Quantity QuantityOf(StandardValue value);

/// The colour code of a part of the series with that value: its digits, the multiplier and the
/// series' tolerance band; empty where the multiplier bands (silver 0.01 to white 10^9) cannot
/// give the value.
std::vector<BandColor> StandardBands(StandardValue value, const ESeries& series);
