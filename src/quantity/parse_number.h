#pragma once

#include <string_view>

#include "quantity/quantity.h"

/// Converts a whole text that is one decimal number: blanks, an optional sign, digits with the
/// given decimal separator, an optional exponent (E or e, sign, digits possibly empty), blanks.
/// Anything else, or a magnitude beyond the 80-bit range, fails and leaves value 0.
bool ParseDecimal(std::string_view text, char decimal_separator, Quantity& value);
