#include "console/typed_line_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InterpretTypedLine, TakesTheLineWithoutItsEndAndCtrlZAsTheEndOfInput) {
  const struct {
    std::u16string typed;
    ReadKind kind;
    ReadStatus status;
    std::string text;
  } cases[] = {
      {u"ohmslaw\r\n", ReadKind::kCommand, ReadStatus::kLine, "ohmslaw"},
      {u"20m\n", ReadKind::kAnswer, ReadStatus::kLine, "20m"},
      {u"\r\n", ReadKind::kAnswer, ReadStatus::kLine, ""},
      {u"h\u00E9lp\r\n", ReadKind::kCommand, ReadStatus::kLine, "h\xC3\xA9lp"},
      {u"\u7A33\u538B\u5668\r\n", ReadKind::kCommand, ReadStatus::kLine,
       "\xE7\xA8\xB3\xE5\x8E\x8B\xE5\x99\xA8"},
      {u"a\rb\r\n", ReadKind::kCommand, ReadStatus::kLine, "a\rb"},  // only the line end goes
      // Ctrl-Z then Enter: the end on a command line, a blank answer inside a command.
      {u"\x1A\r\n", ReadKind::kCommand, ReadStatus::kEnd, ""},
      {u"\x1A\r\n", ReadKind::kAnswer, ReadStatus::kLine, ""},
      {u"\x1A"
       u"exit\r\n",
       ReadKind::kCommand, ReadStatus::kEnd, ""},
      {u"12\x1A\r\n", ReadKind::kAnswer, ReadStatus::kLine,
       "12\x1A"},  // only a leading Ctrl-Z counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TypedLine line = InterpretTypedLine(c.typed, c.kind);
    EXPECT_EQ(line.status, c.status);
    EXPECT_EQ(line.text, c.text);
  }
}

}  // namespace
