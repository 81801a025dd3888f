#include "console/console.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "console/stream_failure.h"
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
  // A CR that the input ends on is no line end either.
  std::istringstream in("one\r\ntwo\nthree\rstill three\nlast\r");
  std::ostringstream out;
  Console console(in, out);
  std::string line;
  const char* expected[] = {"one", "two", "three\rstill three", "last\r"};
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

/// A stream buffer whose every read and write throws, as a buffer does when memory runs out or a
/// descriptor fails.
template <typename Failure>
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(Failure failure) : failure_(std::move(failure)) {}

 protected:
  int_type underflow() override { throw failure_; }
  int_type overflow(int_type) override { throw failure_; }

 private:
  Failure failure_;
};

TEST(Console, NeverTakesAFailedReadOrWriteForTheEndOfTheInput) {
  const StreamFailure broken("cannot read input", make_error_code(std::errc::io_error));
  {
    FailingBuffer<std::bad_alloc> no_memory({});
    std::istream in(&no_memory);
    std::ostringstream out;
    Console console(in, out);
    std::string line;
    EXPECT_THROW(console.ReadLine("a:", line), std::bad_alloc);
    EXPECT_FALSE(console.at_end());
  }
  {
    FailingBuffer<StreamFailure> failing(broken);
    std::istream in(&failing);
    std::ostringstream out;
    Console console(in, out);
    std::string line;
    EXPECT_THROW(console.ReadLine("a:", line), StreamFailure);
  }
  {
    FailingBuffer<StreamFailure> failing(broken);
    std::istringstream in("12\n");
    std::ostream out(&failing);
    Console console(in, out);
    EXPECT_THROW(console.WriteLine("Resistance:600.000 "), StreamFailure);
    std::string line;
    EXPECT_THROW(console.ReadLine("a:", line), StreamFailure);  // the output stays failed
  }
}

TEST(Console, EndsTheSessionWhenTheLineSourceCannotRead) {
  // A terminal that went away: as for a failed read of a stream, never the end of the input.
  std::istringstream in;
  std::ostringstream out;
  ScriptedSource source({{ReadStatus::kFailed, "half typ"}}, &out);
  Console console(in, out);
  console.set_line_source(&source);
  std::string line;
  try {
    console.ReadLine("Tarvex>", line, ReadKind::kCommand);
    ADD_FAILURE() << "no failure";
  } catch (const StreamFailure& failure) {
    EXPECT_STREQ(failure.what(), "cannot read input");
    EXPECT_EQ(failure.reason(), std::errc::io_error);
  }
  EXPECT_EQ(line, "");
  EXPECT_FALSE(console.at_end());
}

}  // namespace
