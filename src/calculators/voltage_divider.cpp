#include "calculators/calculators.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void VoltageDivider(Console& console) {
  console.WriteLine("Leave one answer blank,except for voltage in");
  const Quantity v_in = ReadQuantity(console, "Voltage In");
  Quantity v_out = ReadQuantity(console, "Voltage Out");
  Quantity r1 = ReadQuantity(console, "R1");
  Quantity r2 = ReadQuantity(console, "R2");

  // Only Vout and R1 are tested: with both given, R2 is the answer even when it was typed.
  if (v_out == 0) {
    v_out = v_in * SafeDivide(console, r2, r1 + r2);
    ShowQuantity(console, "Voltage Out", v_out);
  } else if (r1 == 0) {
    r1 = r2 * (SafeDivide(console, v_in, v_out) - 1);
    ShowQuantity(console, "R1", r1);
  } else {
    r2 = r1 * SafeDivide(console, 1, SafeDivide(console, v_in, v_out) - 1);
    ShowQuantity(console, "R2", r2);
  }
}
