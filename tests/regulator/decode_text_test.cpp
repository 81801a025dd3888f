#include "regulator/decode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DecodeText, TurnsUtf16IntoUtf8) {
  const struct {
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"plain \xE9 bytes", "plain \xE9 bytes"},
      {"\xEF\xBB\xBF"
       "a\xC3\xA9",
       "a\xC3\xA9"},
      {std::string("\xFF\xFE"
                   "a\0\xE9\0\x2C\x20\x3D\xD8\x00\xDE",
                   12),
       "a\xC3\xA9\xE2\x80\xAC\xF0\x9F\x98\x80"},
      {std::string("\xFE\xFF\0a\0\xE9\x20\x2C\xD8\x3D\xDE\x00", 12),
       "a\xC3\xA9\xE2\x80\xAC\xF0\x9F\x98\x80"},
      // A lone surrogate is replaced; an odd last byte is dropped.
      {std::string("\xFF\xFE\x00\xD8"
                   "a\0\x00\xDC"
                   "b",
                   9),
       "\xEF\xBF\xBD"
       "a\xEF\xBF\xBD"},
      // A unit whose low byte looks like "=" must not turn into one.
      {std::string("\xFF\xFE\x3D\x01", 4), "\xC4\xBD"},
      {"\xFF\xFE", ""},
      {"\xFE", "\xFE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(DecodeText(c.bytes), c.expected);
  }
}

}  // namespace
