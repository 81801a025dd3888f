/*
 * Feeds color codes to the rcode command and compares the complete dialogue, legend and prompt
 * included, with the expected text. Each case goes through Decode, which builds the session input,
 * and the expectation is the fixed head followed by either two result lines or one error message.
 * The error cases also pin the order of the checks: the number of bands first, then whether each
 * position holds a color, then whether gold or silver stands in a digit band.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

// The legend and prompt come before the answer is read, so they are the same for good and bad
// codes.
constexpr char kHead[] =
    "Enter its code with the following digit, including tolerance digit\n"
    "0=Black,1=Brown,2=Red,3=Orange,4=Yellow,5=Green,6=Blue,7=Violet,8=Gray,9=White,A=Gold,"
    "B=Silver,\n"
    "Enter 4 or 5 band color code:";

// The answer goes in untrimmed and only the line feed is added, so a blank or CR in it reaches the
// program.
std::string Decode(const std::string& answer, NumberSettings numbers = {}) {
  return RunDialogue("rcode\n" + answer + "\n", numbers);
}

// With five bands the first three are digits: 56976 is 569 times 10^7, or 5.690G, and its last 6
// means 0.25%. A zero value such as 00B5 is written .000p.
TEST(ResistorColorCode, DecodesResistanceAndTolerance) {
  const struct {
    const char* answer;
    const char* results;
  } cases[] = {
      {"472A", "Resistance:4.700k\nTolerance: 5%\n"},
      {"472a", "Resistance:4.700k\nTolerance: 5%\n"},
      {"4720", "Resistance:4.700k\nTolerance: 0%\n"},
      {"47AB", "Resistance:4.700 \nTolerance: 10%\n"},
      {"47bb", "Resistance:470.000m\nTolerance: 10%\n"},
      {"10011", "Resistance:1.000k\nTolerance: 1%\n"},
      {"00B5", "Resistance:.000p\nTolerance: 0.5%\n"},
      {"99999", "Resistance:999.000G\nTolerance: 0%\n"},
      {"56976", "Resistance:5.690G\nTolerance: 0.25%\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(Decode(c.answer), std::string(kHead) + c.results);
  }
}

// Colors that stand for no tolerance, here 0, 3, 4 and 9, print 0% and are not rejected. For B the
// code is 10BB: 10 times 0.01 gives 100.000m, at 10%.
TEST(ResistorColorCode, EveryColourInTheMultiplierAndToleranceBands) {
  // 1, 0, then the colour as multiplier; the colour again as tolerance.
  const struct {
    char key;
    const char* resistance;
    const char* tolerance;
  } cases[] = {
      {'0', "10.000 ", "0"},    {'1', "100.000 ", "1"},   {'2', "1.000k", "2"},
      {'3', "10.000k", "0"},    {'4', "100.000k", "0"},   {'5', "1.000M", "0.5"},
      {'6', "10.000M", "0.25"}, {'7', "100.000M", "0.1"}, {'8', "1.000G", "0.05"},
      {'9', "10.000G", "0"},    {'A', "1.000 ", "5"},     {'B', "100.000m", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The std::string around "10" matters: adding a char to a bare literal would move the pointer
    // instead of appending the key.
    EXPECT_EQ(
        Decode(std::string("10") + c.key + c.key),
        std::string(kHead) + "Resistance:" + c.resistance + "\nTolerance: " + c.tolerance + "%\n");
  }
}

// When two digit bands are misused the leftmost is reported, as AB22 shows.
TEST(ResistorColorCode, RejectsCodesBandByBand) {
  const struct {
    const char* answer;
    const char* message;
  } cases[] = {
      {"", "No such thing as a 0 band resistor"},
      {"123", "No such thing as a 3 band resistor"},
      {"1234567", "No such thing as a 7 band resistor"},
      // The answer is not trimmed: a trailing blank is a fifth band.
      {"472A ", "Band#5 is not a valid band"},
      {" 472", "Band#1 is not a valid band"},
      // C is a hexadecimal digit but no colour.
      {"47C2", "Band#3 is not a valid band"},
      {"472F", "Band#4 is not a valid band"},
      {"4g2a", "Band#2 is not a valid band"},
      {"A72B", "Misused band 1"},
      {"4B2A", "Misused band 2"},
      {"47A2B", "Misused band 3"},
      {"AB22", "Misused band 1"},
      // Every position is checked before the digit bands.
      {"AC12", "Band#2 is not a valid band"},
      {"A72BX", "Band#5 is not a valid band"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(Decode(c.answer), std::string(kHead) + c.message + "\n");
  }
}

TEST(ResistorColorCode, CountsCharactersAsUtf16Units) {
  // Some literals are split because a hexadecimal escape takes in every hex digit after it:
  // without the break, the A or 7 that follows would become part of the byte. The length check
  // counts the same units as the band numbers, so three emoji make six bands.
  const struct {
    const char* answer;
    const char* message;
  } cases[] = {
      {"47\xC3\xA9"
       "A",
       "Band#3 is not a valid band"},  // é is one character
      {"4\xC3\xA9", "No such thing as a 2 band resistor"},
      {"47\xF0\x9F\x98\x80", "Band#3 is not a valid band"},  // an emoji is two
      {"4\xF0\x9F\x98\x80", "No such thing as a 3 band resistor"},
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", "No such thing as a 6 band resistor"},
      {"47\xFF"
       "A",
       "Band#3 is not a valid band"},  // a byte that is no UTF-8 is one character
      // A full-width digit is not an ASCII digit.
      {"\xEF\xBC\x94"
       "72A",
       "Band#1 is not a valid band"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(Decode(c.answer), std::string(kHead) + c.message + "\n");
  }
}

TEST(ResistorColorCode, AcceptsACrLfLineEnd) {
  // Decode adds the line feed, so the line ends in CR LF. Were the CR kept, it would count as a
  // fifth band and the code would be refused.
  EXPECT_EQ(Decode("472A\r"), std::string(kHead) + "Resistance:4.700k\nTolerance: 5%\n");
}

TEST(ResistorColorCode, UsesTheConsoleDecimalSeparator) {
  const NumberSettings comma{',', '.', ':'};
  // The comma is a decimal one: 1006 is 10 times 10^0, so 10,000 followed by a blank means ten
  // ohms.
  EXPECT_EQ(Decode("1006", comma), std::string(kHead) + "Resistance:10,000 \nTolerance: 0,25%\n");
  EXPECT_EQ(Decode("56976", comma), std::string(kHead) + "Resistance:5,690G\nTolerance: 0,25%\n");
}

}  // namespace
