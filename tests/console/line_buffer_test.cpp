/*
 * Feeds input to a line reader in chosen blocks and checks that the lines it returns do not depend
 * on where the blocks split. A table of small cases goes through one helper that drains the input,
 * while a separate test reads a 64 MiB line directly.
 */
#include "console/line_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/block_input.h"

namespace {

/// Every line the input gives, each as its text and "|" where it had no line end.
std::vector<std::string> LinesOf(std::vector<std::string> blocks) {
  BlockInput input(std::move(blocks));
  std::vector<std::string> lines;
  // Stale text, so that a read that appends to the string or leaves it untouched shows up.
  std::string line = "old";
  for (;;) {
    const LineRead read = input.ReadLine(line);
    if (read == LineRead::kEnd) break;
    // An unended line does not stop the loop: blocks "12\n20" and "m" give "12", then "20m|", and
    // the next read must report the end.
    lines.push_back(read == LineRead::kLastLine ? line + "|" : line);
  }
  // The read that reports the end must also empty the string, even with no input at all.
  EXPECT_EQ(line, "");
  EXPECT_EQ(input.ReadLine(line), LineRead::kEnd);  // the end stays
  return lines;
}

TEST(LineBuffer, ReadsLinesAcrossTheBlocksTheyCameIn) {
  const struct {
    const char* name;
    std::vector<std::string> blocks;
    std::vector<std::string> lines;
  } cases[] = {
      {"lines in one block", {"12\n20m\n"}, {"12", "20m"}},
      {"a line over three blocks", {"ohm", "sl", "aw\n12\n"}, {"ohmslaw", "12"}},
      {"a block ending on a line end", {"12\n", "20m\n"}, {"12", "20m"}},
      {"a block beginning with a line end", {"12", "\n20m", "\n"}, {"12", "20m"}},
      {"CR LF", {"one\r\ntwo\r\n"}, {"one", "two"}},
      {"CR LF split between blocks", {"one\r", "\ntwo\r", "\n"}, {"one", "two"}},
      {"a CR before no LF", {"three\rstill\n", "x\r", "y\n"}, {"three\rstill", "x\ry"}},
      {"empty lines", {"\n\r\n", "\n"}, {"", "", ""}},
      {"a last line without a line end", {"12\n20", "m"}, {"12", "20m|"}},
      {"a CR that the input ends on", {"last\r"}, {"last\r|"}},
      {"a CR alone at the end", {"a\n", "\r"}, {"a", "\r|"}},
      {"NUL bytes", {std::string("a\0b\n\0", 5)}, {std::string("a\0b", 3), std::string("\0|", 2)}},
      {"no input", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LinesOf(c.blocks), c.lines);
  }
}

TEST(LineBuffer, PutsAHugeLineTogetherFromItsBlocks) {
  // 64 MiB in the standard input's blocks of 64 KiB, its CR at the end of one and its LF first in
  // the next.
  const std::string huge(64 << 20, 'x');
  std::vector<std::string> blocks;
  for (size_t at = 0; at < huge.size(); at += 1 << 16) blocks.push_back(huge.substr(at, 1 << 16));
  // Makes the last of the 1024 blocks one byte longer than the others.
  blocks.back() += '\r';
  blocks.push_back("\nexit\n");
  BlockInput input(std::move(blocks));
  std::string line;
  ASSERT_EQ(input.ReadLine(line), LineRead::kLine);
  // Compared with == so that a failure prints the size, not both huge strings.
  EXPECT_TRUE(line == huge) << "a line of " << line.size() << " bytes";
  ASSERT_EQ(input.ReadLine(line), LineRead::kLine);
  EXPECT_EQ(line, "exit");
}

}  // namespace
