#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

namespace {

void ReciprocalSum(Console& console, std::string_view kind, std::string_view unit) {
  std::vector<FigureValue> values;
  Quantity sum = 0;
  ReadValueList(console, [&](Quantity value, const std::string& label, std::string_view line) {
    // A negative value is dropped without a word, and the same label is asked for again.
    if (!(value > 0)) return false;
    sum = 1 / value + sum;
    // Only a figure shown keeps the values: a list from a file may be long.
    AddValue(console, values, TypedValue(console, label, line, false, unit));
    return true;
  });
  bool failed = false;
  const Quantity result = SafeDivide(console, 1, sum, failed);
  AddValue(console, values, ShowValue(console, "Result", "Result", result, unit, failed));
  if (!console.shows_figures()) return;
  CircuitFigure figure{kind, std::move(values)};
  if (unit == kOhmUnit && !failed) figure.standard = StandardParts(console, result, "Result");
  console.Show(figure);
}

}  // namespace

void ParallelResistance(Console& console) { ReciprocalSum(console, "presistor", kOhmUnit); }

void SeriesCapacitance(Console& console) { ReciprocalSum(console, "scap", "F"); }
