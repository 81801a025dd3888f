#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

constexpr char kConstantPrompt[] =
    "Enter Time constant(number or t for 555 timer or q for transistor):";
constexpr char kRejected[] = "Constant must be a number and > 0 or a defines letter\n";
constexpr char kQuestions[] =
    "Leave one answer blank\nEnter Period(in seconds):Enter Resistance:Enter Capacitance:";

std::string Transcript(const std::string& results) {
  return std::string(kConstantPrompt) + kQuestions + results;
}

TEST(Monostable, SolvesTheBlankQuantity) {
  const struct {
    const char* input;
    const char* results;
  } cases[] = {
      {"t\n\n10k\n100u\n", "Duration: 00:00:01\nTime Period:1.100 \n"},
      {"2\n\n1M\n1000u\n", "Duration: 00:33:20\nTime Period:2.000k\n"},
      // 110000 s is one day and 23600 s; the whole day is not shown.
      {"T\n\n1M\n100m\n", "Duration: 06:33:20\nTime Period:110.000k\n"},
      {"q\n7\n\n1m\n", "Resistance:10.000k\n"},
      {"t\n1.1\n10k\n\n", "Capacitance:100.000u\n"},
      {"t\n\n-1k\n1m\n", "Duration: 00:00:01\nTime Period:-1,100,000,000,000.000p\n"},
      // 0.9995 s: the 64-bit day value falls just below the half millisecond that 80 bits reach.
      {"1\n\n1\n0.9995\n", "Duration: 00:00:00\nTime Period:999.500m\n"},
      // The computed period feeds the resistance test, which finds R blank.
      {"1\n\n\n1\n", "Duration: 00:00:00\nTime Period:.000p\nResistance:.000p\n"},
      {"1\n\n\n\n",
       "Duration: 00:00:00\nTime Period:.000p\n Divide by 0 error\nResistance:.000p\n"
       " Divide by 0 error\nCapacitance:.000p\n"},
      {"1\n5\n\n\n",
       " Divide by 0 error\nResistance:.000p\n Divide by 0 error\nCapacitance:.000p\n"},
      {"1\n5\n1k\n1m\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(RunDialogue(std::string("mono\n") + c.input), Transcript(c.results));
  }
}

TEST(Monostable, ChoosesTheConstantByNumberOrFirstLetter) {
  // Resistance 1k and capacitance 1m give a period of k seconds, a hair less: 1m is read as
  // 1 x (1 / 1000) rounded, just below 0.001, and so k = 1 shows as 1,000.000m.
  const struct {
    const char* constant;
    const char* results;
  } cases[] = {
      {"timer", "Duration: 00:00:01\nTime Period:1.100 \n"},
      {"quick", "Duration: 00:00:00\nTime Period:700.000m\n"},
      {"Q1", "Duration: 00:00:00\nTime Period:700.000m\n"},
      {" T ", "Duration: 00:00:01\nTime Period:1.100 \n"},
      {"\tq\t", "Duration: 00:00:00\nTime Period:700.000m\n"},
      {" 2.5 ", "Duration: 00:00:02\nTime Period:2.500 \n"},
      {"5e-1", "Duration: 00:00:00\nTime Period:500.000m\n"},
      {"1e", "Duration: 00:00:01\nTime Period:1,000.000m\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.constant);
    EXPECT_EQ(RunDialogue(std::string("mono\n") + c.constant + "\n\n1k\n1m\n"),
              Transcript(c.results));
  }
}

TEST(Monostable, RejectsAConstantThatIsNotPositive) {
  const char* const answers[] = {
      "0",      "-1", "x", "", "   ", "-0", "0t", "5x",
      "1e9999",  // beyond the 80-bit range: no number, and 1 is no letter
      "\t2",     // only blanks may surround the number
      "2k",      // no prefix letters
      ".",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(RunDialogue(std::string("mono\n") + answer + "\n"),
              std::string(kConstantPrompt) + kRejected);
  }
}

TEST(Monostable, ShowsNoClockForPeriodsOfTwoToTheThirtyTwoDaysOrMore) {
  // Constant 1: the period is R x C seconds.
  const struct {
    const char* resistance;
    const char* capacitance;
    const char* results;
  } cases[] = {
      {"370000000000000", "1", "Duration: 09:46:39\nTime Period:370.000T\n"},
      // 2^32 days less one second, then exactly 2^32 days.
      {"371085174374399", "1", "Duration: 23:59:58\nTime Period:371.085T\n"},
      {"371085174374400", "1", "Duration: --:--:--\nTime Period:371.085T\n"},
      {"-3.8e14", "1", "Duration: --:--:--\nTime Period:-3.8E26p\n"},
      // A product beyond the 80-bit range.
      {"1e4000", "1e4000", "Duration: --:--:--\nTime Period:INF\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resistance);
    EXPECT_EQ(RunDialogue(std::string("mono\n1\n\n") + c.resistance + "\n" + c.capacitance + "\n"),
              Transcript(c.results));
  }
}

TEST(Monostable, UsesTheConsoleSeparators) {
  EXPECT_EQ(RunDialogue("mono\n1,1\n\n1M\n100m\n", NumberSettings{',', '.', '.'}),
            Transcript("Duration: 06.33.20\nTime Period:110,000k\n"));
  EXPECT_EQ(RunDialogue("mono\n1.1\n", NumberSettings{',', '.', ':'}),
            std::string(kConstantPrompt) + kRejected);
}

}  // namespace
