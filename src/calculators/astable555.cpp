/*
 * Asks for two resistances and a capacitance and derives the timer's frequency, high time and low
 * time. The results go through ShowValue before any figure is considered, so the dialogue is the
 * same with or without a view. The figure then reuses those rows and adds the period.
 */
#include <optional>
#include <string>

#include "calculators/calculators.h"
#include "calculators/timer_constants.h"
#include "quantity/figure_values.h"
#include "quantity/narrow_to_double.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void Astable555(Console& console) {
  std::string lines[3];
  const Quantity r1 = ReadQuantity(console, "Enter R1", lines[0]);
  const Quantity r2 = ReadQuantity(console, "Enter R2", lines[1]);
  const Quantity c = ReadQuantity(console, "Enter Capacitance", lines[2]);

  // With R1 = 1000 and R2 = 2000 the factor is 5000, the sum of 3000 for the high time and 2000
  // for the low time.
  const Quantity period = (kLn2 * c) * (2 * r2 + r1);
  bool failed = false;
  // The only division here, so only the frequency row takes the failed flag.
  const Quantity frequency = SafeDivide(console, 1, period, failed);
  const Quantity high_time = kLn2 * c * (r1 + r2);
  const Quantity low_time = (kLn2 * c) * r2;

  // A braced list is evaluated left to right, which fixes the order of the results; the drawing
  // below reads rows 4 and 5 by index.
  ShownValue values[] = {TypedValue(console, "R1", lines[0], r1 == 0, kOhmUnit),
                         TypedValue(console, "R2", lines[1], r2 == 0, kOhmUnit),
                         TypedValue(console, "Capacitance", lines[2], c == 0, "F"),
                         ShowValue(console, "Frequency", "Frequency", frequency, "Hz", failed),
                         ShowValue(console, "High Time", "High Time", high_time, "s"),
                         ShowValue(console, "Low Time", "Low Time", low_time, "s")};
  const std::optional<double> high_seconds = NarrowToDouble(high_time);
  const std::optional<double> low_seconds = NarrowToDouble(low_time);
  if (!high_seconds || !low_seconds) {
    console.Show(NoFigure{});
    return;
  }
  if (!console.shows_figures()) return;
  // The dialogue writes no period; the picture's is written as the times are.
  AstableFigure drawing{values[4]->text,
                        values[5]->text,
                        {FormatQuantity(period, console.numbers()), "s"},
                        *high_seconds,
                        *low_seconds};
  // The drawing has already copied its texts from values, which is moved from here.
  console.Show(
      CircuitFigure{"astable", ValuesToShow(console, std::move(values)), {}, std::move(drawing)});
}
