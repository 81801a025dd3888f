#include "console/console.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "console/console_streams.h"
#include "console/line_buffer.h"
#include "console/stream_failure.h"
#include "support/block_input.h"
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

/// Reads every line of `in` through a console; checks the prompts and the end.
void ExpectLines(std::istream& in, const std::vector<std::string>& expected) {
  std::ostringstream out;
  Console console(in, out);
  std::string line;
  for (const std::string& text : expected) {
    ASSERT_TRUE(console.ReadLine("> ", line));
    EXPECT_EQ(line, text);
  }
  EXPECT_FALSE(console.at_end());
  EXPECT_FALSE(console.ReadLine("> ", line));
  EXPECT_EQ(line, "");
  EXPECT_TRUE(console.at_end());
  EXPECT_FALSE(console.ReadLine("> ", line));  // the end stays
  std::string prompts;
  for (size_t i = 0; i < expected.size() + 2; ++i) prompts += "> ";
  EXPECT_EQ(out.str(), prompts);
}

TEST(Console, ReadsLinesWithoutTheirLineEnds) {
  // A CR that the input ends on is no line end either.
  const std::string text = "one\r\ntwo\nthree\rstill three\n\nlast\r";
  const std::vector<std::string> expected = {"one", "two", "three\rstill three", "", "last\r"};
  {
    SCOPED_TRACE("a string stream");
    std::istringstream in(text);
    ExpectLines(in, expected);
  }
  // Standard input's buffer hands out whole lines from its blocks, wherever a block ends.
  for (size_t split = 0; split <= text.size(); ++split) {
    SCOPED_TRACE("blocks split at " + std::to_string(split));
    BlockInput blocks({text.substr(0, split), text.substr(split)});
    std::istream in(&blocks);
    ExpectLines(in, expected);
  }
  std::vector<std::string> bytes;
  for (char c : text) bytes.emplace_back(1, c);
  SCOPED_TRACE("a block for each byte");
  BlockInput blocks(bytes);
  std::istream in(&blocks);
  ExpectLines(in, expected);
}

TEST(Console, FlushesThePromptOnlyWhenTheReadWouldWait) {
  // A string stream holds all of its input from the start; standard input has what it read.
  std::istringstream text("12\n20m\n");
  BlockInput blocks({"12\n20m\n", "5\n"});
  const struct {
    const char* name;
    std::streambuf* input;
    std::vector<int> flushes;  // after each read
  } cases[] = {
      {"a string stream", text.rdbuf(), {0, 0, 1}},
      {"standard input", &blocks, {1, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istream in(c.input);
    FlushCounter counter;
    std::ostream out(&counter);
    Console console(in, out);
    std::string line;
    std::vector<int> flushes;
    for (const char* prompt : {"a:", "b:", "c:"}) {
      console.ReadLine(prompt, line);
      flushes.push_back(counter.flushes);
    }
    EXPECT_EQ(flushes, c.flushes);
    EXPECT_EQ(counter.str(), "a:b:c:");
  }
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

/// Standard input that gives a line and part of the next, then fails as a descriptor does.
class InputFailingAfterABlock : public LineBuffer {
 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (read_) throw StreamFailure("cannot read input", make_error_code(std::errc::io_error));
    read_ = true;
    setg(block_, block_, block_ + 5);
    return traits_type::to_int_type(*gptr());
  }

 private:
  char block_[6] = "12\n20";
  bool read_ = false;
};

TEST(Console, NeverTakesAFailedReadOfStandardInputForTheEnd) {
  InputFailingAfterABlock failing;
  std::istream in(&failing);
  std::ostringstream out;
  Console console(in, out);
  std::string line;
  ASSERT_TRUE(console.ReadLine("a:", line));
  EXPECT_EQ(line, "12");
  EXPECT_THROW(console.ReadLine("b:", line), StreamFailure);
  EXPECT_FALSE(console.at_end());
  EXPECT_TRUE(in.bad());
}

TEST(StreamOutput, KeepsAFailedWriteWithTheStream) {
  // A buffer that throws, and one that takes less than it is given without saying why.
  class ShortBuffer : public std::streambuf {
   protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
  } short_buffer;
  FailingBuffer<StreamFailure> failing(
      StreamFailure("cannot write output", make_error_code(std::errc::no_space_on_device)));
  const struct {
    const char* name;
    std::streambuf* buffer;
    std::errc reason;
  } cases[] = {
      {"a buffer that throws", &failing, std::errc::no_space_on_device},
      {"a buffer that takes less", &short_buffer, std::errc::io_error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostream out(c.buffer);
    out.exceptions(std::ios::badbit);
    StreamOutput output(out);
    EXPECT_FALSE(output.failed());
    try {
      output.Write("Resistance:600.000 \n");
      ADD_FAILURE() << "no failure";
    } catch (const StreamFailure& failure) {
      EXPECT_EQ(failure.reason(), c.reason);
    }
    EXPECT_TRUE(output.failed());
    // Whoever writes to the stream later sees the failure (main, after the session), and what
    // is written from then on is lost without another failure.
    EXPECT_TRUE(StreamOutput(out).failed());
    EXPECT_NO_THROW(output.Write("Power:240.000m\n"));
  }
}

TEST(StreamOutput, WritesWhatItIsGiven) {
  std::ostringstream out;
  StreamOutput output(out);
  output.Write("Resistance:600.000 \n");
  output.Write(std::string_view("a\0b", 3));
  output.Write("");
  EXPECT_EQ(out.str(), std::string("Resistance:600.000 \na\0b", 23));
  EXPECT_FALSE(output.failed());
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
