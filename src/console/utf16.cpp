/*
 * Converts between UTF-8 and UTF-16, putting U+FFFD for malformed input instead of failing.
 * ToUtf16 drains a Utf16Units reader, which decodes one code point at a time and holds back the
 * second half of a surrogate pair for the following call. ToUtf8 keeps nothing between calls, so a
 * caller that gets its text in pieces must hold a split pair itself; for UTF-8 in pieces,
 * CompleteUtf8Length tells where to cut.
 */
#include "console/utf16.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

}  // namespace

bool Utf16Units::Next(uint16_t& unit) {
  // 0 can stand for "none pending" because a low surrogate is at least 0xDC00.
  if (pending_low_ != 0) {
    unit = pending_low_;
    pending_low_ = 0;
    return true;
  }
  if (position_ >= text_.size()) return false;
  const uint32_t code_point = DecodeOne();
  if (code_point >= 0x10000) {
    // U+1F600 has offset 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits 0x200 give
    // 0xDE00.
    const uint32_t offset = code_point - 0x10000;
    unit = static_cast<uint16_t>(0xD800 + (offset >> 10));
    pending_low_ = static_cast<uint16_t>(0xDC00 + (offset & 0x3FF));
  } else {
    unit = static_cast<uint16_t>(code_point);
  }
  return true;
}

uint32_t Utf16Units::DecodeOne() {
  const uint32_t lead = Byte(position_++);
  if (lead < 0x80) return lead;
  int length;
  uint32_t low = 0x80;  // the range of the second byte, narrowed for some leads
  uint32_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2;
    // The narrowed ranges refuse overlong forms (E0, F0), surrogates (ED) and code points above
    // U+10FFFF (F4).
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacement;
  }
  uint32_t code_point = lead & (0x7Fu >> (length + 1));
  for (int i = 0; i < length; ++i) {
    if (position_ >= text_.size()) return kReplacement;
    const uint32_t next = Byte(position_);
    // The refused byte is not consumed, so the next call decodes it afresh: E2 82 41 gives U+FFFD,
    // then "A".
    if (next < low || next > high) return kReplacement;
    low = 0x80;
    high = 0xBF;
    code_point = (code_point << 6) | (next & 0x3F);
    ++position_;
  }
  return code_point;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // Enough for any input, as no UTF-8 byte yields more than one unit.
  units.reserve(text.size());
  Utf16Units reader(text);
  uint16_t unit = 0;
  while (reader.Next(unit)) units += static_cast<char16_t>(unit);
  return units;
}

namespace {

void AppendUtf8(uint32_t code_point, std::string& text) {
  auto byte = [&text](uint32_t value) { text += static_cast<char>(value); };
  if (code_point < 0x80) {
    byte(code_point);
  } else if (code_point < 0x800) {
    byte(0xC0 | (code_point >> 6));
    byte(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    byte(0xE0 | (code_point >> 12));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  } else {
    byte(0xF0 | (code_point >> 18));
    byte(0x80 | ((code_point >> 12) & 0x3F));
    byte(0x80 | ((code_point >> 6) & 0x3F));
    byte(0x80 | (code_point & 0x3F));
  }
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const uint32_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00u), text);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(kReplacement, text);
    } else {
      AppendUtf8(unit, text);
    }
  }
  return text;
}

size_t CompleteUtf8Length(std::string_view text) {
  // Look back over at most three continuation bytes for the lead byte of the last sequence.
  size_t start = text.size();
  while (start > 0 && text.size() - start < 3 &&
         (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) {
    --start;
  }
  // Empty text, or up to three continuation bytes with no lead: there is nothing to wait for.
  if (start == 0) return text.size();
  const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
  // Bytes that cannot lead a sequence count as length 1, so malformed text is never held back.
  const size_t length = lead >= 0xF5   ? 1
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC2 ? 2
                                       : 1;
  // For "a" E2 82 the lead wants 3 bytes and 2 are present, so the result is 1, just the "a".
  const size_t present = text.size() - (start - 1);
  return present < length ? start - 1 : text.size();
}
