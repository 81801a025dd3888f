/*
 * Finds the series resistor that drops the supply voltage left over by the LED, and the power it
 * turns into heat. When the division succeeds, the figure also lists standard resistors with the
 * current each would let through.
 */
#include <optional>
#include <string>

#include "calculators/calculators.h"
#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/read_number.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void LedResistor(Console& console) {
  std::string supply_line;
  std::string drop_line;
  std::string current_line;
  const Quantity supply = ReadQuantity(console, "Enter Voltage In", supply_line);
  const Quantity forward_drop = ReadQuantity(console, "Enter Forward Voltage Drop", drop_line);

  // The current is a plain number of milliamperes: no prefix letter, 0 when it does not convert.
  const Quantity milliamperes =
      ReadNumber(console, "Enter current in mA:", current_line, ReadKind::kNumber).value_or(0);
  // The formulas need amperes, while the row below keeps the milliamperes as typed.
  const Quantity current = milliamperes * kThousandth;

  bool failed = false;
  // 5 V in, a 2 V drop and 20 mA give 3 / 0.02 = 150 ohms and 0.06 W. A blank current makes the
  // divisor 0, and the power row shares the flag because it is built from this resistance.
  const Quantity resistance = SafeDivide(console, supply - forward_drop, current, failed);
  ShownValue values[] = {
      TypedValue(console, "Voltage In", supply_line, supply == 0, "V"),
      TypedValue(console, "Forward Voltage Drop", drop_line, forward_drop == 0, "V"),
      TypedValue(console, "Current", current_line, milliamperes == 0, "mA"),
      ShowValue(console, "Resistance", "Resistance", resistance, kOhmUnit, failed),
      ShowValue(console, "Power", "Power", (current * current) * resistance, "W", failed)};
  if (!console.shows_figures()) return;
  CircuitFigure figure{"led", ValuesToShow(console, std::move(values))};
  // The current a standard resistor lets through the LED.
  const CircuitEffect effect{"Current", "A", [&supply, &forward_drop](Quantity r) {
                               // For a 160 ohm part, 3 V gives 18.75 mA.
                               return std::optional<Quantity>((supply - forward_drop) / r);
                             }};
  if (!failed) figure.standard = StandardParts(console, resistance, "Resistance", &effect);
  console.Show(figure);
}
