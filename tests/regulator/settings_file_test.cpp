#include "regulator/settings_file.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

constexpr Quantity kMissing = kMissingSetting;

/// The text as UTF-16 with its byte-order mark; the text must be ASCII.
std::string Utf16(std::string_view ascii, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    if (big_endian) bytes += '\0';
    bytes += c;
    if (!big_endian) bytes += '\0';
  }
  return bytes;
}

struct ParseCase {
  std::string bytes;
  TRegulatorSettings expected;
};

void ExpectParses(std::span<const ParseCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const TRegulatorSettings read = ParseSettingsFile(c.bytes, '.');
    EXPECT_EQ(read.Vref, c.expected.Vref);
    EXPECT_EQ(read.dvMin, c.expected.dvMin);
    EXPECT_EQ(read.dvMax, c.expected.dvMax);
  }
}

TEST(ParseSettingsFile, ReadsTheThreeKeys) {
  const ParseCase cases[] = {
      {"Vref=1.25\ndvMin=3\ndvMax=40\n", {1.25L, 3, 40}},
      {"vref=1.25\nDVMIN=3\ndvmax=40", {1.25L, 3, 40}},
      {"dvMax=40\r\nremark\r\ndvMin=3\r\nVref=1.25\r\n", {1.25L, 3, 40}},
      {"Vref=1.25\rdvMin=3\rdvMax=40\r", {1.25L, 3, 40}},
      {"Vref=1.25\r\rdvMin=3\n\ndvMax=40", {1.25L, 3, 40}},
      {"\xEF\xBB\xBFVref=1.25\ndvMin=3\ndvMax=40\n", {1.25L, 3, 40}},
      {Utf16("Vref=1.25\r\ndvMin=3\r\ndvMax=40\r\n", false), {1.25L, 3, 40}},
      {Utf16("Vref=1.25\r\ndvMin=3\r\ndvMax=40\r\n", true), {1.25L, 3, 40}},
      // Blanks around the number, an exponent, a sign and a lone point all convert.
      {"Vref=  1.25  \ndvMin=+3e0\ndvMax=-.", {1.25L, 3, 0}},
      {"Vref=0\ndvMin=0\ndvMax=0", {0, 0, 0}},
      {"Vref=5E-1\ndvMin=1.\ndvMax=1e", {0.5L, 1, 1}},
      // The first line of a key counts, even when its value does not convert.
      {"Vref=1.25\nVref=2\ndvMin=3\ndvMin=4\ndvMax=40\ndvMax=50", {1.25L, 3, 40}},
      {"Vref=one\nVref=1.25\ndvMin=3\ndvMax=40", {kMissing, 3, 40}},
  };
  ExpectParses(cases);
}

TEST(ParseSettingsFile, MarksMissingAndUnconvertibleValues) {
  const ParseCase cases[] = {
      {"", {kMissing, kMissing, kMissing}},
      {"Vref = 1.25\ndvMin=3\ndvMax=40", {kMissing, 3, 40}},
      {"Vref =1.25\n dvMin=3\ndvMax=40", {kMissing, kMissing, 40}},
      {"\tVref=1.25\nVrefx=1\nVre=1\nVref", {kMissing, kMissing, kMissing}},
      {"Vref=1.25\ndvMin=3", {1.25L, 3, kMissing}},
      {"Vref=1.25\ndvMin=3\ndvMax=forty", {1.25L, 3, kMissing}},
      {"Vref=1.25\ndvMin=3\ndvMax=-1", {1.25L, 3, kMissing}},
      // No prefix letters, units, thousands separators, tabs or other trimming.
      {"Vref=1.25V\ndvMin=3k\ndvMax=1,000", {kMissing, kMissing, kMissing}},
      {"Vref=1.25\t\ndvMin=\ndvMax==40", {kMissing, kMissing, kMissing}},
      {"Vref=1.2.5\ndvMin=- 3\ndvMax=1e9999", {kMissing, kMissing, kMissing}},
      // A byte-order mark is not part of the key, and UTF-16 without one is not decoded.
      {"\xEF\xBB\xBF\xEF\xBB\xBFVref=1", {kMissing, kMissing, kMissing}},
      {Utf16("Vref=1", false).substr(2), {kMissing, kMissing, kMissing}},
  };
  ExpectParses(cases);
}

TEST(ParseSettingsFile, UsesTheGivenDecimalSeparator) {
  const TRegulatorSettings comma = ParseSettingsFile("Vref=1,25\ndvMin=3\ndvMax=1.5", ',');
  EXPECT_EQ(comma.Vref, 1.25L);
  EXPECT_EQ(comma.dvMin, 3);
  EXPECT_EQ(comma.dvMax, kMissing);
}

TEST(IsComplete, CountsOnlyAnExactMinusOneAsMissing) {
  EXPECT_TRUE(IsComplete({1.25L, 3, 40}));
  EXPECT_TRUE(IsComplete({0, 0, 0}));
  EXPECT_TRUE(IsComplete({-1.5L, -0.999L, -2}));
  EXPECT_FALSE(IsComplete({-1, 3, 40}));
  EXPECT_FALSE(IsComplete({1.25L, -1, 40}));
  EXPECT_FALSE(IsComplete({1.25L, 3, -1}));
}

}  // namespace
