#pragma once

#include <string_view>

/// Removes every character of code 32 or less (blanks, tabs, control characters) from both ends.
std::string_view Trim(std::string_view text);

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

/// Whether two bytes are the same once the ASCII letters are mapped to lower case; every other
/// byte only matches itself.
constexpr bool SameIgnoringCase(char a, char b) { return ToLowerAscii(a) == ToLowerAscii(b); }

/// Whether the text begins with the prefix, compared with SameIgnoringCase.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

/// Whether the two texts are equal, compared with SameIgnoringCase.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
