#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Reads UTF-8 text as UTF-16 code units, the units in which characters are counted and
/// compared. Malformed input gives one U+FFFD per maximal ill-formed subpart, as a decoder that
/// replaces errors would.
class Utf16Units {
 public:
  explicit Utf16Units(std::string_view text) : text_(text) {}

  /// The next code unit, or false at the end.
  bool Next(uint16_t& unit);

 private:
  uint32_t Byte(size_t i) const { return static_cast<unsigned char>(text_[i]); }
  uint32_t DecodeOne();

  std::string_view text_;
  size_t position_ = 0;
  uint16_t pending_low_ = 0;
};

/// The whole text as UTF-16 code units.
std::u16string ToUtf16(std::string_view text);

/// UTF-16 code units as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string ToUtf8(std::u16string_view units);

/// The length of the longest prefix that does not end inside a UTF-8 sequence: what can be
/// converted now, the rest waiting for the bytes that complete it.
size_t CompleteUtf8Length(std::string_view text);
