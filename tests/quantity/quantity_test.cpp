/*
 * Checks that Quantity arithmetic and the program's constant tables hold the exact bits of the
 * 80-bit format. Values are compared as significand and sign with exponent, so a difference of one
 * unit in the last place fails. Where long double has that same format, its literals supply the
 * expected values; elsewhere only the rounding test is built.
 */
#include "quantity/quantity.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string_view>
#include <utility>

#include "calculators/fuse_ratings.h"
#include "calculators/timer_constants.h"
#include "calculators/two_pi.h"
#include "colorcode/band_colors.h"
#include "regulator/settings_file.h"
#include "shell/registry.h"

namespace {

// A pair has equality and can be printed by the test framework, so a mismatch shows both parts of
// the encoding.
std::pair<uint64_t, int> Encoding(Quantity value) {
  const ExtendedBits bits = BitsOf(value);
  return {bits.significand, bits.sign_exponent};
}

// Takes the threshold from the live command table, so the tests follow the value the program uses.
// The 0 returned when rcode is absent fails the check that it exceeds 60.
Quantity RcodeThreshold() {
  for (const TCommandEntry& entry : Commands()) {
    if (entry.word == "rcode") return entry.command.threshold;
  }
  return 0;
}

// The quotient and product that select rcode for three matching letters of five: exactly 60 in
// any wider format, one unit in the last place above it in 80 bits.
TEST(Quantity, RoundsToTheEightyBitFormat) {
  EXPECT_EQ(Encoding(Quantity(3) / 5 * 100), Encoding(RcodeThreshold()));
  EXPECT_GT(RcodeThreshold(), 60);
  EXPECT_EQ(Encoding(Quantity(1000) * PowerOfTen(-9) * 1000), Encoding(PowerOfTen(-3)));
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
/// Where long double is the x87 format, its literals are the values the constants must have.
std::pair<uint64_t, int> Native(long double value) { return Encoding(Quantity(value)); }

TEST(Quantity, ConstantsAreTheNearestEightyBitValues) {
  EXPECT_EQ(Encoding(kTwoPi), Native(6.283185307179586476925286766559005768394L));
  EXPECT_EQ(Encoding(kLn2), Native(0.693147180559945309417232121458L));
  EXPECT_EQ(Encoding(kTimerConstant), Native(1.1L));
  EXPECT_EQ(Encoding(kTransistorConstant), Native(0.7L));
  // 60 lies between 2^5 and 2^6, so with 64 significant bits its last place is worth 2^(5-63) =
  // 2^-58.
  EXPECT_EQ(Encoding(RcodeThreshold()), Native(60.0L + 0x1p-58L));
  EXPECT_EQ(Encoding(kRegulatorPresets.Vref), Native(1.25L));
  const int exponents[] = {-12, -9, -6, -3, 0, 3, 6, 9, 12};
  // The divisors up to 1e12 are exact, so each quotient is rounded once and is the nearest value
  // to the negative power.
  const long double powers[] = {1.0L / 1e12L, 1.0L / 1e9L, 1.0L / 1e6L, 1.0L / 1e3L, 1.0L,
                                1e3L,         1e6L,        1e9L,        1e12L};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(exponents[i]);
    EXPECT_EQ(Encoding(PowerOfTen(exponents[i])), Native(powers[i]));
  }
  EXPECT_EQ(Encoding(kThousandth), Native(0.001L));
}

TEST(Quantity, TablesHoldTheNearestEightyBitValues) {
  const long double fuses[] = {30, 25, 20, 15, 10, 8, 6, 5, 4, 3, 2.5L, 2, 1.5L, 1, 0.5L, 0.25L};
  for (size_t i = 0; i < FuseRatings.size(); ++i) {
    EXPECT_EQ(Encoding(FuseRatings[i]), Native(fuses[i]));
  }
  const std::pair<std::string_view, std::pair<long double, long double>> colors[] = {
      {"Green", {100000, 0.5L}},    {"Blue", {1000000, 0.25L}}, {"Violet", {10000000, 0.1L}},
      {"Gray", {100000000, 0.05L}}, {"Gold", {0.1L, 5}},        {"Silver", {0.01L, 10}},
  };
  for (const auto& [name, values] : colors) {
    SCOPED_TRACE(name);
    for (const ColorKey& entry : kColorKeys) {
      if (entry.name != name) continue;
      EXPECT_EQ(Encoding(entry.meaning.multiplier), Native(values.first));
      EXPECT_EQ(Encoding(entry.meaning.tolerance), Native(values.second));
    }
  }
}
#endif

}  // namespace
