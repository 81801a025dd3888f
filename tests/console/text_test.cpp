#include "console/text.h"

#include <gtest/gtest.h>

namespace {

// Only the 26 ASCII letters change case: bytes 32 apart that are no letters stay different.
TEST(IgnoringCase, FoldsTheAsciiLettersOnly) {
  const struct {
    const char* text;
    const char* other;
    bool starts;
    bool equals;
  } cases[] = {
      {"exit", "EXIT", true, true},
      {"ExIt", "eXiT", true, true},
      {"Vref=1", "vref", true, false},
      {"vre", "vref", false, false},
      {"", "", true, true},
      {"help", "", true, false},
      {"@", "`", false, false},
      {"[", "{", false, false},
      {"\xC3\x89", "\xC3\xA9", false, false},  // É and é: non-ASCII bytes stay as they are
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StartsWithIgnoringCase(c.text, c.other), c.starts);
    EXPECT_EQ(EqualsIgnoringCase(c.text, c.other), c.equals);
  }
}

}  // namespace
