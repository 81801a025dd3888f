/*
 * Adds up typed values until a blank one ends the list and shows the total, serving both series
 * resistances and parallel capacitances, which differ here in figure kind, unit and the standard
 * parts offered for ohms alone.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/show_quantity.h"

namespace {

void SeriesSum(Console& console, std::string_view kind, std::string_view unit) {
  std::vector<FigureValue> values;
  Quantity sum = 0;
  ReadValueList(console, [&](Quantity value, const std::string& label, std::string_view line) {
    sum = value + sum;
    // Only a figure shown keeps the values: a list from a file may be long.
    AddValue(console, values, TypedValue(console, label, line, false, unit));
    // Accepts whatever arrives, negative values included, so the label moves on each time; a zero
    // ends the list before reaching this point.
    return true;
  });
  AddValue(console, values, ShowValue(console, "Result", "Result", sum, unit));
  if (!console.shows_figures()) return;
  CircuitFigure figure{kind, std::move(values)};
  if (unit == kOhmUnit) figure.standard = StandardParts(console, sum, "Result");
  console.Show(figure);
}

}  // namespace

void SeriesResistance(Console& console) { SeriesSum(console, "sresistor", kOhmUnit); }

void ParallelCapacitance(Console& console) { SeriesSum(console, "pcap", "F"); }
