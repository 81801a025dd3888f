#include "shell/matcher.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchPercent, ScoresTheShareOfMatchingPositions) {
  const struct {
    const char* line;
    const char* word;
    Quantity score;
  } cases[] = {
      {"help", "help", 100},
      {"HeLP", "help", 100},
      {"hel", "help", 75},
      {"hxlp", "help", 75},
      {"helpme", "help", 100},
      {" help", "help", 0},
      {"", "help", 0},
      {"amp", "amphours", 37.5L},
      {"vdeg", "vreg", 75},
      {"h\xC3\xA9lp", "help", 75},         // é is one character
      {"\xF0\x9F\x98\x80lp", "help", 50},  // an emoji is two UTF-16 units
      {"h\xFFlp", "help", 75},             // an invalid byte is one replacement character
      {"\xE2\x82xlp", "help", 50},         // a cut-off sequence is one replacement character
      {"\xFFhelp", "help", 0},             // the bad byte shifts every letter by one
      {"he", "help", 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MatchPercent(c.line, c.word), c.score);
  }
}

TEST(MatchPercent, RoundsThreeOfFiveJustAboveSixty) {
  EXPECT_EQ(MatchPercent("rco", "rcode"), 60.0L + 0x1p-58L);
  EXPECT_EQ(MatchPercent("rc", "rcode"), 40);
}

}  // namespace
