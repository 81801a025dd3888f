#include "console/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/scripted_source.h"

namespace {

TEST(Console, HandsTheWholePromptToTheLineSource) {
  std::istringstream in("from the stream\n");
  std::ostringstream out;
  ScriptedSource source({{ReadStatus::kLine, "12"}}, &out);
  Console console(in, out);
  console.set_line_source(&source);

  console.Write("Leave one answer blank\n");
  std::string line;
  EXPECT_TRUE(console.ReadLine("Enter Voltage:", line));
  EXPECT_EQ(line, "12");
  EXPECT_FALSE(console.at_end());
  EXPECT_EQ(source.prompts, std::vector<std::string>{"Enter Voltage:"});
  // The console writes no prompt of its own, and what it wrote before is out ahead of the read.
  EXPECT_EQ(out.str(), "Leave one answer blank\n");
  EXPECT_EQ(source.written_before_read.front(), "Leave one answer blank\n");

  console.set_line_source(nullptr);
  EXPECT_TRUE(console.ReadLine("Enter Current:", line));
  EXPECT_EQ(line, "from the stream");
  EXPECT_EQ(out.str(), "Leave one answer blank\nEnter Current:");
}

TEST(Console, EndsWhenTheLineSourceEnds) {
  std::istringstream in;
  std::ostringstream out;
  ScriptedSource source({}, &out);
  Console console(in, out);
  console.set_line_source(&source);

  std::string line = "old";
  EXPECT_FALSE(console.ReadLine("Tarvex>", line));
  EXPECT_EQ(line, "");
  EXPECT_TRUE(console.at_end());
}

TEST(Console, ThrowsWhenTheUserAbandonsARead) {
  std::istringstream in;
  std::ostringstream out;
  ScriptedSource source({{ReadStatus::kInterrupted, "half typ"}}, &out);
  Console console(in, out);
  console.set_line_source(&source);

  std::string line;
  EXPECT_THROW(console.ReadLine("Enter Voltage:", line), InputInterrupted);
  EXPECT_EQ(line, "");
  EXPECT_FALSE(console.at_end());
}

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
