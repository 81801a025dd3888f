#include <optional>
#include <string>

#include "calculators/calculators.h"
#include "calculators/timer_constants.h"
#include "quantity/narrow_to_double.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void Astable555(Console& console) {
  const Quantity r1 = ReadQuantity(console, "Enter R1");
  const Quantity r2 = ReadQuantity(console, "Enter R2");
  const Quantity c = ReadQuantity(console, "Enter Capacitance");

  const Quantity period = (kLn2 * c) * (2 * r2 + r1);
  const Quantity frequency = SafeDivide(console, 1, period);
  const Quantity high_time = kLn2 * c * (r1 + r2);
  const Quantity low_time = (kLn2 * c) * r2;

  ShowQuantity(console, "Frequency", frequency);
  const std::string high_text = ShowQuantity(console, "High Time", high_time);
  const std::string low_text = ShowQuantity(console, "Low Time", low_time);
  const std::optional<double> high_seconds = NarrowToDouble(high_time);
  const std::optional<double> low_seconds = NarrowToDouble(low_time);
  if (!high_seconds || !low_seconds) {
    console.Show(NoFigure{});
    return;
  }
  // The dialogue writes no period; the picture's is written as the times are.
  console.Show(AstableFigure{{high_text, "s"},
                             {low_text, "s"},
                             {FormatQuantity(period, console.numbers()), "s"},
                             *high_seconds,
                             *low_seconds});
}
