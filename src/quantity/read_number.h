#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "quantity/quantity.h"

/// Writes the prompt as it is, reads one line and converts the whole of it as a plain decimal
/// number, without a prefix letter; nothing when it does not convert.
std::optional<Quantity> ReadNumber(Console& console, std::string_view prompt);

/// The same, keeping the line read for a caller that also looks at its text, and saying which
/// kind of answer it reads (a number, or a letter in its place).
std::optional<Quantity> ReadNumber(Console& console, std::string_view prompt, std::string& line,
                                   ReadKind kind);
