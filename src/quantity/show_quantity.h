#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/number_settings.h"
#include "quantity/number_format.h"
#include "quantity/quantity.h"

/// The display prefix exponent: the largest of -9, -6, ..., 12 whose power the value reaches,
/// else -12 (so 0 and every negative value are shown in pico).
int DisplayPrefixExponent(Quantity value);

/// The letter written for a display prefix exponent; 0 is a blank.
char DisplayPrefixLetter(int k);

/// Room for a quantity's text: a number and its prefix letter.
inline constexpr size_t kMaxQuantityText = kMaxNumberText + 1;

/// The value scaled to its prefix, as "#,###.000" followed by the letter ("999.601m", "1.100 ").
/// A result that overflowed the 80-bit range is written INF, -INF or NAN, without a letter; a
/// finite value whose scaling would overflow is scaled in decimal and keeps its letter. Writes
/// into `out` (kMaxQuantityText bytes) and returns the length.
size_t FormatQuantity(Quantity value, const NumberSettings& numbers, char* out);
/// The same as a string.
std::string FormatQuantity(Quantity value, const NumberSettings& numbers);

/// Writes "label:", the value's FormatQuantity text and a line end; returns the text, so that a
/// figure says the number in the characters the dialogue wrote.
std::string ShowQuantity(Console& console, std::string_view label, Quantity value);
/// The same, with the text put into `text` (kMaxQuantityText bytes): returns its length.
size_t ShowQuantity(Console& console, std::string_view label, Quantity value, char* text);
