#include "quantity/figure_values.h"

#include <string>

#include "console/text.h"
#include "quantity/show_quantity.h"

namespace {

/// The value a figure that no view shows is given: empty, and built without being zeroed first,
/// as a value written {} would be.
FigureValue NoValue() {
  FigureValue none;
  return none;
}

}  // namespace

FigureValue TypedValue(const Console& console, std::string_view name, std::string_view line,
                       bool blank, std::string_view unit) {
  if (!console.shows_figures()) return NoValue();
  return {std::string(name),
          {std::string(Trim(line)), std::string(unit)},
          blank ? ValueRole::kBlank : ValueRole::kGiven};
}

FigureValue ComputedValue(const Console& console, std::string_view name, std::string_view text,
                          std::string_view unit, bool failed) {
  if (!console.shows_figures()) return NoValue();
  if (failed) return {std::string(name), {"", std::string(unit)}, ValueRole::kError};
  return {std::string(name), {std::string(text), std::string(unit)}, ValueRole::kComputed};
}

FigureValue ShowValue(Console& console, std::string_view label, std::string_view name,
                      Quantity value, std::string_view unit, bool failed) {
  char text[kMaxQuantityText];
  const size_t length = ShowQuantity(console, label, value, text);
  return ComputedValue(console, name, std::string_view(text, length), unit, failed);
}
