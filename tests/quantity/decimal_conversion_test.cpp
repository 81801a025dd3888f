#include "quantity/decimal_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/extended_encoding.h"

namespace {

/// A text of digits, an optional point and an optional exponent, as the parser hands it over.
ExtendedBits Convert(const std::string& text) {
  DecimalText parts;
  const size_t e = text.find('e');
  const std::string_view digits = std::string_view(text).substr(0, e);
  const size_t point = digits.find('.');
  parts.integer_digits = digits.substr(0, point);
  if (point != std::string_view::npos) parts.fraction_digits = digits.substr(point + 1);
  if (e != std::string::npos) parts.exponent = std::stoll(text.substr(e + 1));
  return DecimalToExtended(parts);
}

// 1 + 2^-64: exactly halfway between 1 and the next value up.
const std::string kHalfAboveOne =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

// The encodings the x87 unit's C library reads for these texts.
TEST(DecimalToExtended, RoundsToTheNearestValueAcrossTheRange) {
  const std::pair<std::string, std::pair<uint64_t, int>> cases[] = {
      {"0.1", {0xCCCCCCCCCCCCCCCD, 0x3FFB}},
      {"4.7e-12", {0xA55DD624AF983A56, 0x3FD9}},
      {"33e-12", {0x9122B269BACB0D12, 0x3FDC}},
      {"1e27", {0xCECB8F27F4200F3A, 0x4058}},  // the largest exact power of ten
      {"1e28", {0x813F3978F8940984, 0x405C}},
      {"123456789012345678901234567890", {0xC77487FB61B9F077, 0x405F}},
      {"9999999999999999999", {0x8AC7230489E7FFFF, 0x403E}},
      {"18446744073709551617", {0x8000000000000000, 0x403F}},
      {"1.18973149535723176502e4932", {0xFFFFFFFFFFFFFFFF, 0x7FFE}},
      {"1.189731495357231765085759326628007e4932", {0x8000000000000000, 0x7FFF}},
      {"3.6451995318824746025e-4951", {0x0000000000000001, 0x0000}},
      {"1.8225997659412373012e-4951", {0x0000000000000000, 0x0000}},  // below half the least
      {"1.8225997659412373013e-4951", {0x0000000000000001, 0x0000}},
      {"2.5e-4950", {0x0000000000000007, 0x0000}},
      {"1e99999999", {0x8000000000000000, 0x7FFF}},
      {"1e-99999999", {0, 0}},
      {"000.000", {0, 0}},
      {kHalfAboveOne, {0x8000000000000000, 0x3FFF}},  // a tie: to even
      // Past the digits that can matter, one nonzero digit still breaks the tie.
      {kHalfAboveOne + std::string(12000, '0') + "1", {0x8000000000000001, 0x3FFF}},
      {"0." + std::string(20000, '0') + "1e20001", {0x8000000000000000, 0x3FFF}},
  };
  for (const auto& [text, encoding] : cases) {
    EXPECT_EQ(Encoding(Convert(text)), encoding) << text.substr(0, 60);
  }
}

TEST(DecimalToExtended, KeepsTheSign) {
  DecimalText parts{true, "2", "5", 0};
  EXPECT_EQ(Encoding(DecimalToExtended(parts)),
            std::make_pair(uint64_t{0xA000000000000000}, 0xC000));
  parts.integer_digits = "0";
  parts.fraction_digits = "";
  EXPECT_EQ(Encoding(DecimalToExtended(parts)), std::make_pair(uint64_t{0}, 0x8000));
}

// The digits the x87 unit's C library prints with %.17Le.
TEST(ExtendedDecimalDigits, GivesTheCorrectlyRoundedDigitsAcrossTheRange) {
  const std::pair<ExtendedBits, std::pair<std::string, int>> cases[] = {
      {{0xFFFFFFFFFFFFFFFF, 0x7FFE}, {"118973149535723177", 4932}},  // the largest value
      {{1, 0}, {"364519953188247460", -4951}},                       // the least subnormal
      {{0x8000000000000000, 1}, {"336210314311209351", -4932}},      // the least normal value
      {{0xCCCCCCCCCCCCCCCD, 0x3FFB}, {"100000000000000000", -1}},
      {{0xAAAAAAAAAAAAAAAB, 0x3FFE}, {"666666666666666667", -1}},
      {{0x8AC7230489E80000, 0x403E}, {"100000000000000000", 19}},
  };
  for (const auto& [bits, expected] : cases) {
    char digits[18];
    const int exponent = ExtendedDecimalDigits(bits, 18, digits);
    EXPECT_EQ(std::make_pair(std::string(digits, 18), exponent), expected);
  }
}

TEST(ExtendedDecimalDigits, RoundsTiesToEven) {
  char digits[2];
  // 1.25 and 1.35 (the nearest value to it lies above) at two digits.
  EXPECT_EQ(ExtendedDecimalDigits({0xA000000000000000, 0x3FFF}, 2, digits), 0);
  EXPECT_EQ(std::string(digits, 2), "12");
  EXPECT_EQ(ExtendedDecimalDigits({0xA800000000000000, 0x3FFF}, 2, digits), 0);
  EXPECT_EQ(std::string(digits, 2), "13");
  // 9.96 at two digits carries into the next power of ten.
  EXPECT_EQ(ExtendedDecimalDigits(Convert("9.96"), 2, digits), 1);
  EXPECT_EQ(std::string(digits, 2), "10");
}

}  // namespace
