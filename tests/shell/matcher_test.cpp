#include "shell/matcher.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchPercent, ComparesPositionsInUtf16Units) {
  const struct {
    const char* line;
    const char* word;
    Quantity expected;
  } cases[] = {
      {"help", "help", 100},
      {"HeLP", "help", 100},
      {"h\xC3\xA9lp", "help", 75},         // é takes one position
      {"\xF0\x9F\x98\x80lp", "help", 50},  // an emoji takes two
      {"\xFFhelp", "help", 0},             // the bad byte shifts every letter by one
      {"he", "help", 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MatchPercent(c.line, c.word), c.expected);
  }
}

}  // namespace
