#include "console/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

/// Counts the flushes of an output stream.
class FlushCounter : public std::stringbuf {
 public:
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return std::stringbuf::sync();
  }
};

TEST(Console, ReadsLinesWithoutTheirLineEnds) {
  std::istringstream in("one\r\ntwo\nthree\rstill three\nlast");
  std::ostringstream out;
  Console console(in, out);
  std::string line;
  const char* expected[] = {"one", "two", "three\rstill three", "last"};
  for (const char* text : expected) {
    ASSERT_TRUE(console.ReadLine("> ", line));
    EXPECT_EQ(line, text);
  }
  EXPECT_FALSE(console.at_end());
  EXPECT_FALSE(console.ReadLine("> ", line));
  EXPECT_EQ(line, "");
  EXPECT_TRUE(console.at_end());
  EXPECT_EQ(out.str(), "> > > > > ");
}

TEST(Console, FlushesThePromptOnlyWhenTheReadWouldWait) {
  std::istringstream in("12\n20m\n");
  FlushCounter counter;
  std::ostream out(&counter);
  Console console(in, out);
  std::string line;
  console.ReadLine("a:", line);
  console.ReadLine("b:", line);
  EXPECT_EQ(counter.flushes, 0);  // the answers were waiting already
  console.ReadLine("c:", line);
  EXPECT_EQ(counter.flushes, 1);  // nothing left: this read would wait
  EXPECT_EQ(counter.str(), "a:b:c:");
}

}  // namespace
