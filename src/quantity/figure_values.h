#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/figure.h"
#include "quantity/quantity.h"

// The values of a command's figure, each with the text the dialogue showed for it.

/// The ohm's sign, the unit of every resistance a figure writes.
inline constexpr char kOhmUnit[] = "\xCE\xA9";

/// A value the user typed: its text trimmed; given, or blank where the dialogue took the answer
/// as blank (empty, 0, or no number).
FigureValue TypedValue(std::string name, std::string_view line, bool blank, std::string unit);

/// A value the dialogue wrote as `text`: computed, or an error without a text where its answer was
/// " Divide by 0 error" (`failed`), whatever number came after it.
FigureValue ComputedValue(std::string name, std::string text, std::string unit,
                          bool failed = false);

/// Writes "label:" and the value as ShowQuantity does, and returns it as ComputedValue.
FigureValue ShowValue(Console& console, std::string_view label, std::string name, Quantity value,
                      std::string unit, bool failed = false);
