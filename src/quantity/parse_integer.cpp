#include "quantity/parse_integer.h"

#include <charconv>
#include <cstddef>

namespace {

/// The digits in the base, then the sign applied, when the whole text is digits and the
/// value fits 32 bits.
std::optional<std::int32_t> SignedValue(std::string_view digits, int base, bool negative) {
  // An unsigned magnitude, so that from_chars takes no second sign.
  std::uint64_t magnitude = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, base);
  if (error != std::errc() || stop != end) return std::nullopt;
  // The largest magnitude allowed is 2^31, for a negative value.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
  if (magnitude > kLimit || (!negative && magnitude == kLimit)) return std::nullopt;
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude);
}

/// Removes a leading sign; true when it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

}  // namespace

bool ParseInteger(std::string_view text, std::int32_t& value) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const bool negative = TakeSign(text);
  int base = 10;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    base = 16;
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  const std::optional<std::int32_t> parsed = SignedValue(text, base, negative);
  value = parsed.value_or(0);
  return parsed.has_value();
}

std::optional<std::int32_t> ParseDecimalInteger(std::string_view text) {
  const bool negative = TakeSign(text);
  return SignedValue(text, 10, negative);
}
