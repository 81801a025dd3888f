#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/figure.h"
#include "quantity/quantity.h"
#include "quantity/show_quantity.h"

// The values of a command's figure, each with the text the dialogue showed for it. Where the
// console shows no figure (a pipe, a file) a value is left empty and a figure takes none: such a
// session does no work for pictures, and the functions below see to that in the caller's code,
// without a call.

/// The ohm's sign, the unit of every resistance a figure writes.
inline constexpr char kOhmUnit[] = "\xCE\xA9";

/// The value a figure that no view shows is given: empty, and built without being zeroed first,
/// as a value written FigureValue() or {} would be.
inline FigureValue NoValue() {
  FigureValue none;
  return none;
}

/// TypedValue and ComputedValue where a view shows the figure.
FigureValue BuildTypedValue(std::string_view name, std::string_view line, bool blank,
                            std::string_view unit);
FigureValue BuildComputedValue(std::string_view name, std::string_view text, std::string_view unit,
                               bool failed);

/// A value the user typed: its text trimmed; given, or blank where the dialogue took the answer
/// as blank (empty, 0, or no number).
inline FigureValue TypedValue(const Console& console, std::string_view name, std::string_view line,
                              bool blank, std::string_view unit) {
  if (!console.shows_figures()) return NoValue();
  return BuildTypedValue(name, line, blank, unit);
}

/// A value the dialogue wrote as `text`: computed, or an error without a text where its answer was
/// " Divide by 0 error" (`failed`), whatever number came after it.
inline FigureValue ComputedValue(const Console& console, std::string_view name,
                                 std::string_view text, std::string_view unit,
                                 bool failed = false) {
  if (!console.shows_figures()) return NoValue();
  return BuildComputedValue(name, text, unit, failed);
}

/// Writes "label:" and the value as ShowQuantity does, and returns it as ComputedValue.
inline FigureValue ShowValue(Console& console, std::string_view label, std::string_view name,
                             Quantity value, std::string_view unit, bool failed = false) {
  char text[kMaxQuantityText];
  const size_t length = ShowQuantity(console, label, value, text);
  return ComputedValue(console, name, std::string_view(text, length), unit, failed);
}

/// A figure's values in their order, moved out of `values`: none where the console shows no
/// figure.
template <size_t N>
std::vector<FigureValue> ValuesToShow(const Console& console, FigureValue (&&values)[N]) {
  std::vector<FigureValue> shown;
  if (!console.shows_figures()) return shown;
  shown.reserve(N);
  for (FigureValue& value : values) shown.push_back(std::move(value));
  return shown;
}

/// Adds the value to a figure's values, where the console shows figures.
inline void AddValue(const Console& console, std::vector<FigureValue>& values, FigureValue value) {
  if (console.shows_figures()) values.push_back(std::move(value));
}
