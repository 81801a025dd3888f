#include "console/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ToUtf16, DecodesUtf8AndReplacesEachIllFormedPart) {
  const struct {
    const char* text;
    std::u16string units;
  } cases[] = {
      {"", u""},
      {"rcode", u"rcode"},
      {"h\xC3\xA9lp", u"h\u00E9lp"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},  // outside the BMP: a surrogate pair
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\x80\x80", u"\uFFFD\uFFFD"},  // lone continuation bytes
      {"\xE2\x82", u"\uFFFD"},        // a truncated sequence is one part
      {"\xE2\x82"
       "A",
       u"\uFFFDA"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToUtf16(c.text), c.units);
  }
}

}  // namespace
