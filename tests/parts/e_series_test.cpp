/*
 * Checks the choice of standard part values, their conversion back to quantities and their color
 * bands. A StandardValue stands for significand times ten to the exponent, so {47, -2} is 0.47.
 * Inputs are written as decimal text and parsed, which keeps them free of the rounding a double
 * literal would add. The tables compare whole results exactly, without a tolerance.
 */
#include "parts/e_series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantity/parse_number.h"

namespace {

Quantity Decimal(const char* text) {
  Quantity value = 0;
  EXPECT_TRUE(ParseDecimal(text, '.', value)) << text;
  return value;
}

// Two-digit significands serve E12 and E24, three-digit ones E96, so 1.0 is {10, -1} or {100, -2}.
// The value 11 lies halfway between the E12 parts 10 and 12 and gives 12, while E24 has 11 itself.
TEST(NearestStandardValue, PicksTheNearestPartOfEachSeries) {
  const struct {
    const char* value;
    StandardValue e12;
    StandardValue e24;
    StandardValue e96;
  } cases[] = {
      // The decades' edges: a value just below a decade rounds up into the next one.
      {"1.0", {10, -1}, {10, -1}, {100, -2}},
      {"9.99", {10, 0}, {10, 0}, {100, -1}},
      {"10", {10, 0}, {10, 0}, {100, -1}},
      {"99.9", {10, 1}, {10, 1}, {100, 0}},
      {"100", {10, 1}, {10, 1}, {100, 0}},
      {"999900", {10, 5}, {10, 5}, {100, 4}},
      // Halfway between two parts, the larger; just either side, the nearer.
      {"11", {12, 0}, {11, 0}, {110, -1}},
      {"1.1", {12, -1}, {11, -1}, {110, -2}},
      {"10.99", {10, 0}, {11, 0}, {110, -1}},
      {"11.01", {12, 0}, {11, 0}, {110, -1}},
      {"10.5", {10, 0}, {11, 0}, {105, -1}},
      {"10.49", {10, 0}, {10, 0}, {105, -1}},
      {"101", {10, 1}, {10, 1}, {102, 0}},
      {"100.99", {10, 1}, {10, 1}, {100, 0}},
      // Between a decade's last part and the next decade's first.
      {"91", {10, 1}, {91, 0}, {909, -1}},
      {"90.99", {82, 0}, {91, 0}, {909, -1}},
      {"988", {10, 2}, {10, 2}, {100, 1}},
      {"987.99", {10, 2}, {10, 2}, {976, 0}},
      // The ends of the range.
      {"1e-12", {10, -13}, {10, -13}, {100, -14}},
      {"470e-3", {47, -2}, {47, -2}, {475, -3}},
      {"720", {68, 1}, {75, 1}, {715, 0}},
      {"999e12", {10, 14}, {10, 14}, {100, 13}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const Quantity value = Decimal(c.value);
    EXPECT_EQ(NearestStandardValue(value, kE12), c.e12);
    EXPECT_EQ(NearestStandardValue(value, kE24), c.e24);
    EXPECT_EQ(NearestStandardValue(value, kE96), c.e96);
  }
}

// The limits apply to the value asked for, not to the part found: 0.9e-12 is refused though 1e-12
// is near, and 1e15 is refused though 999e12 rounds up to it.
TEST(NearestStandardValue, HasNoPartOutsideTheRange) {
  for (const char* value : {"0", "-470", "0.9e-12", "1e15", "1e4000"}) {
    SCOPED_TRACE(value);
    for (const ESeries* series : kStandardSeries) {
      EXPECT_FALSE(NearestStandardValue(Decimal(value), *series));
    }
  }
}

// Equality is exact: scaling 47 by an already rounded 0.01 would round twice and could miss the
// parsed 0.47 by a last bit.
TEST(QuantityOf, IsTheDecimalValueRoundedOnce) {
  const struct {
    StandardValue value;
    const char* decimal;
  } cases[] = {
      {{47, -2}, "0.47"},   {{10, -13}, "1e-12"}, {{976, 0}, "976"},
      {{82, 14}, "8.2e15"}, {{475, 3}, "475e3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decimal);
    EXPECT_EQ(QuantityOf(c.value), Decimal(c.decimal));
  }
}

// {475, 1} in E96 reads 4, 7, 5, times ten, then brown for the tolerance. E12 and E24 have one
// digit band fewer. An exponent outside -2 to 9 has no multiplier color and gives an empty list.
TEST(StandardBands, GiveTheDigitsTheMultiplierAndTheSeriesTolerance) {
  using enum BandColor;
  const struct {
    StandardValue value;
    const ESeries* series;
    std::vector<BandColor> bands;
  } cases[] = {
      {{47, -2}, &kE12, {kYellow, kViolet, kSilver, kSilver}},
      {{10, -1}, &kE12, {kBrown, kBlack, kGold, kSilver}},
      {{47, 3}, &kE24, {kYellow, kViolet, kOrange, kGold}},
      {{75, 1}, &kE24, {kViolet, kGreen, kBrown, kGold}},
      {{91, 9}, &kE24, {kWhite, kBrown, kWhite, kGold}},
      {{475, 1}, &kE96, {kYellow, kViolet, kGreen, kBrown, kBrown}},
      {{100, -2}, &kE96, {kBrown, kBlack, kBlack, kSilver, kBrown}},
      // Beyond the multiplier bands: no code to buy by.
      {{10, 10}, &kE12, {}},
      {{10, -3}, &kE12, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value.significand) + "e" + std::to_string(c.value.exponent));
    EXPECT_EQ(StandardBands(c.value, *c.series), c.bands);
  }
}

}  // namespace
