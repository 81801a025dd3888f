/*
 * Solves Ohm's law for the quantity left blank and adds the power. Voltage and current are asked
 * for first, and when their product is positive the resistance follows at once, with standard
 * parts for it. Otherwise the resistance is asked for as well, and a zero voltage or current is
 * worked out from the other two. In the dialogue a blank and a typed 0 are treated alike.
 */
#include <utility>

#include "calculators/calculators.h"
#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void OhmsLaw(Console& console) {
  console.WriteLine("Leave one answer blank");
  std::string voltage_line;
  std::string current_line;
  Quantity voltage = ReadQuantity(console, "Enter Voltage", voltage_line);
  Quantity current = ReadQuantity(console, "Enter Current", current_line);

  // A positive product means both are non-zero and of the same sign, so -12 V with -2 A also comes
  // here. 12 V and 2 A give 6 ohms and 24 W.
  if (voltage * current > 0) {
    const Quantity resistance = SafeDivide(console, voltage, current);
    ShownValue values[] = {TypedValue(console, "Voltage", voltage_line, false, "V"),
                           TypedValue(console, "Current", current_line, false, "A"),
                           ShowValue(console, "Resistance", "Resistance", resistance, kOhmUnit),
                           ShowValue(console, "Power", "Power", voltage * current, "W")};
    if (!console.shows_figures()) return;
    // A standard part passes another current at the same voltage.
    const CircuitEffect effect{"Current", "A", [&voltage](Quantity r) { return voltage / r; }};
    console.Show(CircuitFigure{"ohmslaw", ValuesToShow(console, std::move(values)),
                               StandardParts(console, resistance, "Resistance", &effect)});
    return;
  }

  // A blank answer, or voltage and current of opposite signs: the resistance is asked for even
  // in the second case, where neither test below uses it.
  std::string resistance_line;
  const Quantity resistance = ReadQuantity(console, "Enter Resistance", resistance_line);
  // Both values are recorded before the solving below overwrites voltage and current, as the test
  // against 0 must see what was typed.
  ShownValue voltage_value = TypedValue(console, "Voltage", voltage_line, voltage == 0, "V");
  ShownValue current_value = TypedValue(console, "Current", current_line, current == 0, "A");
  // Set by the division for the current and handed on to the power, which is a product of that
  // current.
  bool failed = false;
  if (voltage == 0) {
    voltage = current * resistance;
    voltage_value = ShowValue(console, "Voltage", "Voltage", voltage, "V");
  }
  if (current == 0) {
    current = SafeDivide(console, voltage, resistance, failed);
    current_value = ShowValue(console, "Curent", "Current", current, "A", failed);
  }
  ShownValue values[] = {
      std::move(voltage_value), std::move(current_value),
      TypedValue(console, "Resistance", resistance_line, resistance == 0, kOhmUnit),
      ShowValue(console, "Power", "Power", voltage * current, "W", failed)};
  if (!console.shows_figures()) return;
  console.Show(CircuitFigure{"ohmslaw", ValuesToShow(console, std::move(values))});
}
