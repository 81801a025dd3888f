/*
 * Runs whole presistor dialogues from typed answers and compares the full transcript, so the
 * prompts, their numbering and the error reports are checked along with the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace {

// The result is the reciprocal of the summed reciprocals: 1k, 2k and 4k add up to 0.00175, which
// gives 571.429. With no positive value that sum stays 0, hence the divide report.
TEST(ReciprocalSum, CombinesThePositiveValuesUntilTheFirstBlank) {
  const struct {
    const char* answers;
    const char* expected;
  } cases[] = {
      {"100\n100\n\n", "Enter a blank value when done\nValue#1:Value#2:Value#3:Result:50.000 \n"},
      // A negative value is dropped and its number asked for again.
      {"1k\n-5\n1k\n\n",
       "Enter a blank value when done\nValue#1:Value#2:Value#2:Value#3:Result:500.000 \n"},
      {"\n", "Enter a blank value when done\nValue#1: Divide by 0 error\nResult:.000p\n"},
      {"-1k\n-2\n\n",
       "Enter a blank value when done\nValue#1:Value#1:Value#1: Divide by 0 error\n"
       "Result:.000p\n"},
      {"47\nforty\n", "Enter a blank value when done\nValue#1:Value#2:Result:47.000 \n"},
      {"1k\n2k\n4k\n\n",
       "Enter a blank value when done\nValue#1:Value#2:Value#3:Value#4:Result:571.429 \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    EXPECT_EQ(RunDialogue(std::string("presistor\n") + c.answers), c.expected);
  }
}

}  // namespace
