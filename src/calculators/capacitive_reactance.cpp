#include "calculators/calculators.h"
#include "calculators/two_pi.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void CapacitiveReactance(Console& console) {
  console.WriteLine("Leave one value blank");
  const Quantity reactance = ReadQuantity(console, "Reactance(Xc)");
  const Quantity capacitance = ReadQuantity(console, "Capacitance");
  const Quantity frequency = ReadQuantity(console, "Frequency");

  // Three independent tests on the values as typed: every blank field gets its own line.
  if (reactance == 0) {
    ShowQuantity(console, "Reactance", SafeDivide(console, 1, (kTwoPi * frequency) * capacitance));
  }
  if (capacitance == 0) {
    ShowQuantity(console, "Capacitance",
                 SafeDivide(console, SafeDivide(console, 1, reactance), kTwoPi * frequency));
  }
  if (frequency == 0) {
    ShowQuantity(console, "Frequency",
                 SafeDivide(console, SafeDivide(console, 1, reactance), kTwoPi * capacitance));
  }
}
