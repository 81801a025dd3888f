#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "quantity/quantity.h"

/// Writes the prompt as it is, reads one line and converts the whole of it as a plain decimal
/// number, without a prefix letter. Returns false, with value 0, when it does not convert.
bool ReadNumber(Console& console, std::string_view prompt, Quantity& value);

/// The same, keeping the line read for a caller that also looks at its text.
bool ReadNumber(Console& console, std::string_view prompt, Quantity& value, std::string& line);
