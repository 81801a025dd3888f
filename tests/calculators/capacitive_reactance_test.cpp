#include <gtest/gtest.h>

#include <string>

#include "calculators/two_pi.h"
#include "support/session.h"

namespace {

constexpr char kCreactPrompts[] = "Leave one value blank\nReactance(Xc):Capacitance:Frequency:";

TEST(TwoPi, IsTheNearest80BitValue) { EXPECT_EQ(kTwoPi, 0xc.90fdaa22168c235p-1L); }

TEST(CapacitiveReactance, PrintsALineForEachBlankField) {
  const struct {
    const char* answers;  // Xc, C, f
    const char* result;   // everything after the prompts
  } cases[] = {
      {"\n1u\n1k\n", "Reactance:159.155 \n"},
      {"1k\n\n1k\n", "Capacitance:159.155n\n"},
      {"1k\n1u\n\n", "Frequency:159.155 \n"},
      {"1k\n1u\n1k\n", ""},
      // Two or three blanks: each line uses the typed 0 of the other blank fields, and each
      // division by one of them reports on its own.
      {"\n\n1k\n", " Divide by 0 error\nReactance:.000p\n Divide by 0 error\nCapacitance:.000p\n"},
      {"\n1u\n\n", " Divide by 0 error\nReactance:.000p\n Divide by 0 error\nFrequency:.000p\n"},
      {"100\n\n\n", " Divide by 0 error\nCapacitance:.000p\n Divide by 0 error\nFrequency:.000p\n"},
      {"\n\n\n",
       " Divide by 0 error\nReactance:.000p\n Divide by 0 error\n Divide by 0 error\n"
       "Capacitance:.000p\n Divide by 0 error\n Divide by 0 error\nFrequency:.000p\n"},
      // Negative results are shown to 18 digits, where the grouping of 1 / ((2pi x f) x C),
      // (1 / Xc) / (2pi x f) and (1 / Xc) / (2pi x C) shows in the last bit.
      {"\n-1.10M\n1p\n", "Reactance:-144,686,311,901,723,032.000p\n"},
      {"1p\n\n-1.10M\n", "Capacitance:-144,686,311,901,723,033.000p\n"},
      {"1p\n-3.43M\n\n", "Frequency:-46,400,858,044,284,354.500p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("creact\n") + c.answers),
              std::string(kCreactPrompts) + c.result);
  }
}

}  // namespace
