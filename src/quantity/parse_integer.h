#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Converts a whole text that is one 32-bit signed integer: leading blanks, an optional sign, then
/// decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". Nothing may follow,
/// not even a blank. Anything else, or a value outside the 32-bit signed range, fails and leaves
/// value 0.
bool ParseInteger(std::string_view text, std::int32_t& value);

/// A whole text that is an optional sign and decimal digits, nothing else (no blank, no
/// hexadecimal form), in the 32-bit signed range; nothing otherwise.
std::optional<std::int32_t> ParseDecimalInteger(std::string_view text);
