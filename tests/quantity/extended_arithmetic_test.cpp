#include "quantity/extended_arithmetic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "support/extended_encoding.h"

namespace {

constexpr ExtendedBits kOne{uint64_t{1} << 63, kExtendedBias};
constexpr ExtendedBits kLeast{1, 0};  // the least subnormal
constexpr ExtendedBits kLargest{~uint64_t{0}, 0x7FFE};
constexpr ExtendedBits kInfinity{uint64_t{1} << 63, 0x7FFF};
constexpr ExtendedBits kNegativeZero{0, 0x8000};

ExtendedBits Value(uint64_t significand, int biased) {
  return {significand, static_cast<uint16_t>(biased)};
}
bool IsNan(ExtendedBits x) { return KindOf(x) == ExtendedKind::kNan; }

// What the x87 unit gives for these operations; the differential tests compare millions more.
TEST(ExtendedArithmetic, RoundsAtTheEdgesOfTheFormatAsX87) {
  const ExtendedBits one_and_a_half = Value(uint64_t{3} << 62, kExtendedBias);
  const ExtendedBits half = Value(uint64_t{1} << 63, kExtendedBias - 1);
  const std::pair<ExtendedBits, std::pair<uint64_t, int>> cases[] = {
      // 1.5 and 0.5 of the least subnormal round to even: 2 and 0 of them.
      {ExtendedMultiply(kLeast, one_and_a_half), {2, 0}},
      {ExtendedMultiply(kLeast, half), {0, 0}},
      {ExtendedMultiply(kLargest, Value(uint64_t{1} << 63, kExtendedBias + 1)),
       {uint64_t{1} << 63, 0x7FFF}},
      // 1 + half an ulp is a tie, to even; with a quarter more it rounds up.
      {ExtendedAdd(kOne, Value(uint64_t{1} << 63, kExtendedBias - 64)),
       {uint64_t{1} << 63, kExtendedBias}},
      {ExtendedAdd(kOne, Value(uint64_t{3} << 62, kExtendedBias - 64)),
       {(uint64_t{1} << 63) | 1, kExtendedBias}},
      {ExtendedSubtract(kOne, kOne), {0, 0}},
      {ExtendedAdd(kNegativeZero, kNegativeZero), {0, 0x8000}},
      {ExtendedDivide(kOne, Value(0xC000000000000000, kExtendedBias + 1)),
       {0xAAAAAAAAAAAAAAAB, kExtendedBias - 2}},
      {ExtendedDivide(kNegativeZero, kOne), {0, 0x8000}},
      {ExtendedDivide(kOne, kNegativeZero), {uint64_t{1} << 63, 0xFFFF}},
      // fmod(5.5, 2) and fmod(-5.5, 2); the least subnormal against a huge divisor.
      {ExtendedRemainder(Value(0xB000000000000000, kExtendedBias + 2),
                         Value(uint64_t{1} << 63, kExtendedBias + 1)),
       {0xC000000000000000, kExtendedBias}},
      {ExtendedRemainder(Value(0xB000000000000000, 0x8000 | (kExtendedBias + 2)),
                         Value(uint64_t{1} << 63, kExtendedBias + 1)),
       {0xC000000000000000, 0x8000 | kExtendedBias}},
      {ExtendedRemainder(kLargest, kLeast), {0, 0}},
      {ExtendedRoundToEven(Value(0xA000000000000000, kExtendedBias + 1)),
       {uint64_t{1} << 63, kExtendedBias + 1}},
      {ExtendedRoundToEven(Value(uint64_t{1} << 63, 0x8000 | (kExtendedBias - 1))), {0, 0x8000}},
      {ExtendedScale(kOne, -16445), {1, 0}},
      {ExtendedScale(kOne, -16446), {0, 0}},
      {ExtendedScale(Value(uint64_t{3} << 62, kExtendedBias), -16446), {1, 0}},
      {ExtendedScale(kOne, 16384), {uint64_t{1} << 63, 0x7FFF}},
      // A pseudo-denormal is the normal value it stands for.
      {ExtendedAdd(Value(uint64_t{1} << 63, 0), Value(0, 0)), {uint64_t{1} << 63, 1}},
  };
  for (const auto& [result, expected] : cases) EXPECT_EQ(Encoding(result), expected);
}

TEST(ExtendedArithmetic, InvalidOperationsGiveNan) {
  const ExtendedBits negative_infinity{uint64_t{1} << 63, 0xFFFF};
  const ExtendedBits unnormal{uint64_t{1} << 62, kExtendedBias};
  EXPECT_TRUE(IsNan(ExtendedAdd(kInfinity, negative_infinity)));
  EXPECT_TRUE(IsNan(ExtendedMultiply(kInfinity, {0, 0})));
  EXPECT_TRUE(IsNan(ExtendedDivide({0, 0}, kNegativeZero)));
  EXPECT_TRUE(IsNan(ExtendedRemainder(kOne, {0, 0})));
  EXPECT_TRUE(IsNan(ExtendedAdd(unnormal, kOne)));
}

double Double(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

TEST(ExtendedArithmetic, NarrowsToDoubleOnceAsX87Stores) {
  EXPECT_EQ(ExtendedToDouble(kOne), 1.0);
  EXPECT_EQ(ExtendedToDouble(kLargest), Double(0x7FF0000000000000));  // beyond the largest double
  // Half the least subnormal double is a tie to 0; a little more rounds up to it.
  EXPECT_EQ(ExtendedToDouble(Value(uint64_t{1} << 63, kExtendedBias - 1075)), 0.0);
  EXPECT_EQ(ExtendedToDouble(Value((uint64_t{1} << 63) | 1, kExtendedBias - 1075)), Double(1));
  // 1 + 2^-53 is a tie between 1 and the next double up: to even.
  EXPECT_EQ(ExtendedToDouble(Value((uint64_t{1} << 63) | (uint64_t{1} << 10), kExtendedBias)), 1.0);
}

}  // namespace
