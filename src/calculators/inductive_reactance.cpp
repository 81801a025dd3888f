#include "calculators/calculators.h"
#include "calculators/two_pi.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void InductiveReactance(Console& console) {
  console.WriteLine("Leave one answer blank");
  const Quantity reactance = ReadQuantity(console, "Reactance(Xl)");
  const Quantity inductance = ReadQuantity(console, "Inductance");
  const Quantity frequency = ReadQuantity(console, "Frequency");

  // Three independent tests on the values as typed: every blank field gets its own line.
  if (reactance == 0) {
    ShowQuantity(console, "Reactance", (kTwoPi * frequency) * inductance);
  }
  if (inductance == 0) {
    ShowQuantity(console, "Inductance", SafeDivide(console, reactance, kTwoPi * frequency));
  }
  if (frequency == 0) {
    ShowQuantity(console, "Frequency", SafeDivide(console, reactance, kTwoPi * inductance));
  }
}
