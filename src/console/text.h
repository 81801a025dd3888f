#pragma once

#include <string>
#include <string_view>

/// Removes every character of code 32 or less (blanks, tabs, control characters) from both ends.
std::string_view Trim(std::string_view text);

/// Maps the ASCII letters a-z to A-Z; every other byte stays as it is.
std::string ToUpperAscii(std::string_view text);

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
