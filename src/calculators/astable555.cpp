#include "calculators/calculators.h"
#include "calculators/timer_constants.h"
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
  ShowQuantity(console, "High Time", high_time);
  ShowQuantity(console, "Low Time", low_time);
  console.Show(AstableFigure{static_cast<double>(high_time), static_cast<double>(low_time),
                             static_cast<double>(period)});
}
