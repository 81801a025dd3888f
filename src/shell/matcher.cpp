#include "shell/matcher.h"

#include <algorithm>
#include <cstdint>

#include "console/text.h"
#include "console/utf16.h"

namespace {

bool SameLetter(uint16_t unit, char expected) {
  return unit < 0x80 && SameIgnoringCase(static_cast<char>(unit), expected);
}

unsigned CountMatchingPositions(std::string_view line, std::string_view word) {
  unsigned count = 0;
  // While the line's bytes are ASCII, each byte is one UTF-16 unit: the common case needs no
  // decoding.
  const size_t n = std::min(line.size(), word.size());
  const bool ascii = std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    for (size_t i = 0; i < n; ++i) count += SameLetter(static_cast<uint16_t>(line[i]), word[i]);
    return count;
  }
  Utf16Units units(line);
  uint16_t unit = 0;
  for (char expected : word) {
    if (!units.Next(unit)) break;
    count += SameLetter(unit, expected);
  }
  return count;
}

Quantity Score(unsigned count, size_t length) {
  const Quantity share = static_cast<Quantity>(count) / static_cast<Quantity>(length);
  return share * 100;
}

// Every line is scored against every command word: the scores of the short words are computed
// once, which spares the software 80-bit type a division and a product per word and line.
constexpr size_t kShortWord = 16;

struct ShortWordScores {
  Quantity of[kShortWord + 1][kShortWord + 1];

  ShortWordScores() {
    for (size_t length = 1; length <= kShortWord; ++length) {
      for (unsigned count = 0; count <= length; ++count) of[length][count] = Score(count, length);
    }
  }
};

}  // namespace

Quantity MatchPercent(std::string_view line, std::string_view word) {
  const unsigned count = CountMatchingPositions(line, word);
  if (word.empty() || word.size() > kShortWord) return Score(count, word.size());
  static const ShortWordScores scores;
  return scores.of[word.size()][count];
}
