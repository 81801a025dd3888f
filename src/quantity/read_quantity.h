#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "quantity/quantity.h"

/// Prompts with the label and ":", reads one line and returns the quantity it holds: a decimal
/// number with an optional prefix letter (p n u m k M G T). A blank answer gives 0, and so does
/// text that does not convert: the dialogues take 0 as "left blank".
Quantity ReadQuantity(Console& console, std::string_view label);
/// The same, keeping the line read for a figure that shows what was typed.
Quantity ReadQuantity(Console& console, std::string_view label, std::string& line);

/// The prefix exponent of a final input letter, or 0 when the letter is no prefix.
int InputPrefixExponent(char letter);
