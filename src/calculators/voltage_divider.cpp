/*
 * Solves a two-resistor voltage divider for its output, R1 or R2 from the other values. All four
 * answers are read first, and a single branch then computes one of them and replaces its entry in
 * the list of values. When a resistor is computed without a failed division, standard parts are
 * looked up for it, each with the output voltage it would give.
 */
#include <optional>
#include <utility>
#include <vector>

#include "calculators/calculators.h"
#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void VoltageDivider(Console& console) {
  console.WriteLine("Leave one answer blank,except for voltage in");
  std::string lines[4];
  const Quantity v_in = ReadQuantity(console, "Voltage In", lines[0]);
  Quantity v_out = ReadQuantity(console, "Voltage Out", lines[1]);
  Quantity r1 = ReadQuantity(console, "R1", lines[2]);
  Quantity r2 = ReadQuantity(console, "R2", lines[3]);
  // Which answers were blank is noted here, before a branch below overwrites the variable it
  // solves for.
  ShownValue values[] = {TypedValue(console, "Voltage In", lines[0], v_in == 0, "V"),
                         TypedValue(console, "Voltage Out", lines[1], v_out == 0, "V"),
                         TypedValue(console, "R1", lines[2], r1 == 0, kOhmUnit),
                         TypedValue(console, "R2", lines[3], r2 == 0, kOhmUnit)};
  std::vector<StandardPart> standard;
  bool failed = false;

  // Only Vout and R1 are tested: with both given, R2 is the answer even when it was typed.
  if (v_out == 0) {
    // With 12 V in, R1 = 1000 and R2 = 2000, the output is 12 * 2000 / 3000 = 8 V.
    v_out = v_in * SafeDivide(console, r2, r1 + r2, failed);
    values[1] = ShowValue(console, "Voltage Out", "Voltage Out", v_out, "V", failed);
  } else if (r1 == 0) {
    // The divider equation solved for R1: 12 V in, 8 V out and R2 = 2000 give 2000 * (1.5 - 1) =
    // 1000.
    r1 = r2 * (SafeDivide(console, v_in, v_out, failed) - 1);
    values[2] = ShowValue(console, "R1", "R1", r1, kOhmUnit, failed);
    // The output a standard R1 gives with the R2 typed.
    const CircuitEffect effect{"Voltage Out", "V",
                               [&v_in, &r2](Quantity r) -> std::optional<Quantity> {
                                 // A negative R2 can cancel r exactly; the part then has no output
                                 // to state, and the division is skipped.
                                 if (r + r2 == 0) return std::nullopt;
                                 return v_in * (r2 / (r + r2));
                               }};
    if (!failed) standard = StandardParts(console, r1, "R1", &effect);
  } else {
    // The inner division gives the ratio of input to output, 12 / 8 = 1.5, and the outer one
    // inverts what exceeds 1, so R1 = 1000 gives 1000 * (1 / 0.5) = 2000. Equal voltages make the
    // outer divisor 0, which is why both divisions report through the same flag.
    r2 = r1 * SafeDivide(console, 1, SafeDivide(console, v_in, v_out, failed) - 1, failed);
    values[3] = ShowValue(console, "R2", "R2", r2, kOhmUnit, failed);
    const CircuitEffect effect{"Voltage Out", "V",
                               [&v_in, &r1](Quantity r) -> std::optional<Quantity> {
                                 if (r1 + r == 0) return std::nullopt;
                                 return v_in * (r / (r1 + r));
                               }};
    if (!failed) standard = StandardParts(console, r2, "R2", &effect);
  }
  if (!console.shows_figures()) return;
  console.Show(CircuitFigure{"vd", ValuesToShow(console, std::move(values)), std::move(standard)});
}
