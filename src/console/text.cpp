#include "console/text.h"

namespace {

// Where char is signed, UTF-8 bytes from 0x80 up would be negative without the cast and be
// trimmed.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // Most characters are the same bytes already (a command word typed in lower case).
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (text[i] != prefix[i] && !SameIgnoringCase(text[i], prefix[i])) return false;
  }
  return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}
