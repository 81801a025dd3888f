#include "quantity/parse_integer.h"

#include <charconv>
#include <cstddef>

bool ParseInteger(std::string_view text, std::int32_t& value) {
  value = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  int base = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }

  // An unsigned magnitude, so that from_chars takes no second sign.
  std::uint64_t magnitude = 0;
  const char* const end = text.data() + n;
  const auto [stop, error] = std::from_chars(text.data() + i, end, magnitude, base);
  if (error != std::errc() || stop != end) return false;
  // The largest magnitude allowed is 2^31, for a negative value.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  if (magnitude > kLimit || (!negative && magnitude == kLimit)) return false;
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
  value = static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude);
  return true;
}
