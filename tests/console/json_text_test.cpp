/*
 * Checks the helpers that append strings, numbers and keys to a growing JSON text. Each takes the
 * output string and adds to its end, so the tests start from an empty string or an open brace and
 * compare the whole result.
 */
#include "console/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(JsonText, EscapesWhatAJsonStringCannotHoldAsItIs) {
  const struct {
    // A std::string with an explicit length, since a plain C string would end at the NUL in one of
    // the cases.
    std::string text;
    const char* json;
  } cases[] = {
      {"", R"("")"},
      {"12", R"("12")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(a\b)", R"("a\\b")"},
      {"line\nend\r\t", R"("line\u000aend\u000d\u0009")"},
      {std::string("nul\0here", 8), R"("nul\u0000here")"},
      {"\x1b[0m\x7f", R"("\u001b[0m\u007f")"},
      // UTF-8 goes as it is: the page decodes the bytes as UTF-8.
      {"150.000 \xCE\xA9", "\"150.000 \xCE\xA9\""},
      {"</script>", R"("</script>")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string out;
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.json);
  }
}

// JSON has no notation for infinity or NaN, so both become null. The sum 0.1 + 0.2 needs all 17
// digits, because 0.3 would read back as a different double.
TEST(JsonText, WritesTheShortestNumberThatReadsBack) {
  const struct {
    double value;
    const char* json;
  } cases[] = {
      {0, "0"},
      {1.1, "1.1"},
      {0.076246, "0.076246"},
      {-2.5e-12, "-2.5e-12"},
      {1.386294e15, "1.386294e+15"},
      {0.1 + 0.2, "0.30000000000000004"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string out;
    AppendJsonNumber(out, c.value);
    EXPECT_EQ(out, c.json);
  }
}

// No comma follows the opening brace, but one follows the value 1. Keys are escaped like other
// strings.
TEST(JsonText, PutsACommaBeforeEveryKeyButTheFirst) {
  std::string out = "{";
  AppendJsonKey(out, "a");
  out += '1';
  AppendJsonKey(out, "b\"");
  out += "[]}";
  EXPECT_EQ(out, R"({"a":1,"b\"":[]})");
}

}  // namespace
