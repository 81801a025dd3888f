#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

// The header differs from the capacitor's: "answer", not "value".
constexpr char kLreactPrompts[] = "Leave one answer blank\nReactance(Xl):Inductance:Frequency:";

TEST(InductiveReactance, PrintsALineForEachBlankField) {
  const struct {
    const char* answers;  // Xl, L, f
    const char* result;   // everything after the prompts
  } cases[] = {
      {"\n10m\n1k\n", "Reactance:62.832 \n"},
      {"1k\n\n1k\n", "Inductance:159.155m\n"},
      {"1k\n1\n\n", "Frequency:159.155 \n"},
      {"1k\n1\n1k\n", ""},
      // The reactance is a plain product: a blank field in it gives 0 without a report.
      {"\n\n1k\n", "Reactance:.000p\nInductance:.000p\n"},
      {"\n10m\n\n", "Reactance:.000p\nFrequency:.000p\n"},
      {"100\n\n\n", " Divide by 0 error\nInductance:.000p\n Divide by 0 error\nFrequency:.000p\n"},
      {"\n\n\n",
       "Reactance:.000p\n Divide by 0 error\nInductance:.000p\n Divide by 0 error\n"
       "Frequency:.000p\n"},
      // Negative results are shown to 18 digits, where the grouping of (2pi x f) x L and
      // Xl / (2pi x f) shows in the last bit.
      {"\n-7.62M\n4.32n\n", "Reactance:-206,832,407,215.860p\n"},
      {"1.03n\n\n-1.78p\n", "Inductance:-92,095,276,058,793.368p\n"},
      {"1.03n\n-1.78p\n\n", "Frequency:-92,095,276,058,793.368p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("lreact\n") + c.answers),
              std::string(kLreactPrompts) + c.result);
  }
}

}  // namespace
