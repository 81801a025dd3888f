#include "quantity/figure_values.h"

#include <string>

#include "console/text.h"
#include "quantity/show_quantity.h"

FigureValue TypedValue(const Console& console, std::string_view name, std::string_view line,
                       bool blank, std::string_view unit) {
  if (!console.shows_figures()) return {};
  return {std::string(name),
          {std::string(Trim(line)), std::string(unit)},
          blank ? ValueRole::kBlank : ValueRole::kGiven};
}

FigureValue ComputedValue(const Console& console, std::string_view name, std::string_view text,
                          std::string_view unit, bool failed) {
  if (!console.shows_figures()) return {};
  if (failed) return {std::string(name), {"", std::string(unit)}, ValueRole::kError};
  return {std::string(name), {std::string(text), std::string(unit)}, ValueRole::kComputed};
}

FigureValue ShowValue(Console& console, std::string_view label, std::string_view name,
                      Quantity value, std::string_view unit, bool failed) {
  return ComputedValue(console, name, ShowQuantity(console, label, value), unit, failed);
}
