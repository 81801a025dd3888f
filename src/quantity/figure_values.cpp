/*
 * Builds a figure's values by copying the caller's views into strings, so they outlast buffers
 * such as ShowValue's local one.
 */
#include "quantity/figure_values.h"

#include <string>

#include "console/text.h"

FigureValue BuildTypedValue(std::string_view name, std::string_view line, bool blank,
                            std::string_view unit) {
  // A blank answer keeps its trimmed text: "0 " is stored as "0" with kBlank.
  return {std::string(name),
          {std::string(Trim(line)), std::string(unit)},
          blank ? ValueRole::kBlank : ValueRole::kGiven};
}

FigureValue BuildComputedValue(std::string_view name, std::string_view text, std::string_view unit,
                               bool failed) {
  // The name and unit stay on a failure.
  if (failed) return {std::string(name), {"", std::string(unit)}, ValueRole::kError};
  return {std::string(name), {std::string(text), std::string(unit)}, ValueRole::kComputed};
}
