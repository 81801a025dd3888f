/*
 * JSON grows left to right in one string that these functions only append to, so a key's comma can
 * be decided from the last character already there.
 */
#include "console/json_text.h"

#include <cmath>

#include "console/shortest_double.h"

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      // A newline (0x0A) gives the digits 0 and a.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  out += ShortestDoubleText(value);
}

void AppendJsonKey(std::string& out, std::string_view key) {
  if (!out.empty() && out.back() != '{') out += ',';
  AppendJsonString(out, key);
  out += ':';
}
