#pragma once

#include <string_view>

#include "console/console.h"
#include "quantity/quantity.h"

/// Prompts with the label and ":", reads one line and stores the quantity it holds: a decimal
/// number with an optional prefix letter (p n u m k M G T). Text that does not convert stores 0.
/// Returns true when the stored value is 0, the mark of a blank answer.
bool ReadQuantity(Console& console, std::string_view label, Quantity& value);

/// The prefix exponent of a final input letter, or 0 when the letter is no prefix.
int InputPrefixExponent(char letter);
