/*
 * Builds figure entries from a name, a text, a unit and a role that tells typed, blank, computed
 * and failed values apart.
 */
#include "quantity/figure_values.h"

#include <utility>

#include "console/text.h"
#include "quantity/show_quantity.h"

FigureValue TypedValue(std::string name, std::string_view line, bool blank, std::string unit) {
  return {std::move(name),
          {std::string(Trim(line)), std::move(unit)},
          blank ? ValueRole::kBlank : ValueRole::kGiven};
}

FigureValue ComputedValue(std::string name, std::string text, std::string unit, bool failed) {
  if (failed) return {std::move(name), {"", std::move(unit)}, ValueRole::kError};
  return {std::move(name), {std::move(text), std::move(unit)}, ValueRole::kComputed};
}

FigureValue ShowValue(Console& console, std::string_view label, std::string name, Quantity value,
                      std::string unit, bool failed) {
  // ShowQuantity runs even when `failed` is set, so the console line is still written;
  // ComputedValue then drops the returned text.
  return ComputedValue(std::move(name), ShowQuantity(console, label, value), std::move(unit),
                       failed);
}
