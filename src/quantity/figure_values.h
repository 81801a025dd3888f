#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/figure.h"
#include "quantity/quantity.h"
#include "quantity/show_quantity.h"

// The values of a command's figure, each with the text the dialogue showed for it. Where the
// console shows no figure (a pipe, a file) no value is made, and a handler puts no figure
// together (it returns where console.shows_figures() is false): such a session does no work for
// pictures. The functions below test for a view in their caller's code, without a call.

/// The ohm's sign, the unit of every resistance a figure writes.
inline constexpr char kOhmUnit[] = "\xCE\xA9";

/// A value of a figure, made only where a view shows the figure: none where the console shows
/// none, at the cost of a flag.
using ShownValue = std::optional<FigureValue>;

/// TypedValue and ComputedValue where a view shows the figure.
FigureValue BuildTypedValue(std::string_view name, std::string_view line, bool blank,
                            std::string_view unit);
FigureValue BuildComputedValue(std::string_view name, std::string_view text, std::string_view unit,
                               bool failed);

/// A value the user typed: its text trimmed; given, or blank where the dialogue took the answer
/// as blank (empty, 0, or no number).
inline ShownValue TypedValue(const Console& console, std::string_view name, std::string_view line,
                             bool blank, std::string_view unit) {
  if (!console.shows_figures()) return std::nullopt;
  return BuildTypedValue(name, line, blank, unit);
}

/// A value the dialogue wrote as `text`: computed, or an error without a text where its answer was
/// " Divide by 0 error" (`failed`), whatever number came after it.
inline ShownValue ComputedValue(const Console& console, std::string_view name,
                                std::string_view text, std::string_view unit, bool failed = false) {
  if (!console.shows_figures()) return std::nullopt;
  return BuildComputedValue(name, text, unit, failed);
}

/// Writes "label:" and the value as ShowQuantity does, and returns it as ComputedValue.
inline ShownValue ShowValue(Console& console, std::string_view label, std::string_view name,
                            Quantity value, std::string_view unit, bool failed = false) {
  char text[kMaxQuantityText];
  const size_t length = ShowQuantity(console, label, value, text);
  return ComputedValue(console, name, std::string_view(text, length), unit, failed);
}

/// A figure's values in their order, moved out of `values`: none where the console shows no
/// figure.
template <size_t N>
std::vector<FigureValue> ValuesToShow(const Console& console, ShownValue (&&values)[N]) {
  std::vector<FigureValue> shown;
  if (!console.shows_figures()) return shown;
  shown.reserve(N);
  for (ShownValue& value : values) shown.push_back(std::move(*value));
  return shown;
}

/// Adds the value to a figure's values, where the console shows figures.
inline void AddValue(const Console& console, std::vector<FigureValue>& values, ShownValue value) {
  if (console.shows_figures()) values.push_back(std::move(*value));
}
