#include <string>
#include <string_view>

#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/show_quantity.h"

namespace {

void SeriesSum(Console& console, CircuitFigure figure, std::string_view unit) {
  Quantity sum = 0;
  ReadValueList(console, [&](Quantity value, const std::string& label, std::string_view line) {
    sum = value + sum;
    // Only a figure shown keeps the values: a list from a file may be long.
    AddValue(console, figure.values, TypedValue(console, label, line, false, unit));
    return true;
  });
  AddValue(console, figure.values, ShowValue(console, "Result", "Result", sum, unit));
  if (unit == kOhmUnit) figure.standard = StandardParts(console, sum, "Result");
  console.Show(figure);
}

}  // namespace

void SeriesResistance(Console& console) { SeriesSum(console, {"sresistor"}, kOhmUnit); }

void ParallelCapacitance(Console& console) { SeriesSum(console, {"pcap"}, "F"); }
