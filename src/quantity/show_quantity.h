#pragma once

#include <string_view>

#include "console/console.h"
#include "quantity/quantity.h"

/// The display prefix exponent: the largest of -9, -6, ..., 12 whose power the value reaches,
/// else -12 (so 0 and every negative value are shown in pico).
int DisplayPrefixExponent(Quantity value);

/// The letter written for a display prefix exponent; 0 is a blank.
char DisplayPrefixLetter(int k);

/// Writes "label:" and the value scaled to its prefix, as "#,###.000" followed by the letter.
/// A result that overflowed the 80-bit range is written INF, -INF or NAN, without a letter; a
/// finite value whose scaling would overflow is scaled in decimal and keeps its letter.
void ShowQuantity(Console& console, std::string_view label, Quantity value);
