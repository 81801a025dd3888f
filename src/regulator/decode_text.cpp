/*
 * Turns a file's raw bytes into UTF-8 by looking at how they begin. A recognised mark is cut off
 * before decoding, so it does not become a character of the text.
 */
#include "regulator/decode_text.h"

#include "console/utf16.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

/// UTF-16 bytes as UTF-8; an odd final byte is dropped.
std::string DecodeUtf16(std::string_view bytes, bool big_endian) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t u = 0; u < units.size(); ++u) {
    // Without unsigned char, a byte from 0x80 up could sign-extend and spoil the other half; AC 20
    // in little-endian order gives 0x20AC.
    const auto first = static_cast<unsigned char>(bytes[2 * u]);
    const auto second = static_cast<unsigned char>(bytes[2 * u + 1]);
    units[u] = static_cast<char16_t>(big_endian ? (first << 8) | second : (second << 8) | first);
  }
  return ToUtf8(units);
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return std::string(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LeMark)) return DecodeUtf16(bytes.substr(2), false);
  if (bytes.starts_with(kUtf16BeMark)) return DecodeUtf16(bytes.substr(2), true);
  return std::string(bytes);
}
