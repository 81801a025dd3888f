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

TEST(ToUtf8, EncodesUtf16AndReplacesLoneSurrogates) {
  const struct {
    std::u16string units;
    std::string text;
  } cases[] = {
      {u"", ""},
      {u"rcode", "rcode"},
      {u"h\u00E9lp", "h\xC3\xA9lp"},
      {u"\u7A33\u538B\u5668", "\xE7\xA8\xB3\xE5\x8E\x8B\xE5\x99\xA8"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
      {u"a\xD83D"
       u"b",
       "a\xEF\xBF\xBD"
       "b"},                                          // a high surrogate without its low half
      {u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // the halves in the wrong order
      {std::u16string(1, u'\0'), std::string(1, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToUtf8(c.units), c.text);
  }
  // Valid text survives the way there and back.
  const std::string mixed = "Regler-\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80";
  EXPECT_EQ(ToUtf8(ToUtf16(mixed)), mixed);
}

TEST(CompleteUtf8Length, HoldsBackOnlyACharacterStillMissingBytes) {
  const struct {
    std::string text;
    size_t complete;
  } cases[] = {
      {"", 0},
      {"Tarvex>", 7},
      {"a\xC3", 1},
      {"a\xC3\xA9", 3},
      {"a\xE2\x82", 1},
      {"a\xE2\x82\xAC", 4},
      {"a\xF0\x9F\x98", 1},
      {"a\xF0\x9F\x98\x80", 5},
      {"\x80\x80\x80\x80", 4},  // stray continuation bytes wait for nothing
      {"a\xFF", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CompleteUtf8Length(c.text), c.complete);
  }
}

}  // namespace
