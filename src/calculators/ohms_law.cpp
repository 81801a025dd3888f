#include "calculators/calculators.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void OhmsLaw(Console& console) {
  console.WriteLine("Leave one answer blank");
  Quantity voltage = ReadQuantity(console, "Enter Voltage");
  Quantity current = ReadQuantity(console, "Enter Current");

  if (voltage * current > 0) {
    ShowQuantity(console, "Resistance", SafeDivide(console, voltage, current));
    ShowQuantity(console, "Power", voltage * current);
    return;
  }

  // A blank answer, or voltage and current of opposite signs: the resistance is asked for even
  // in the second case, where neither test below uses it.
  const Quantity resistance = ReadQuantity(console, "Enter Resistance");
  if (voltage == 0) {
    voltage = current * resistance;
    ShowQuantity(console, "Voltage", voltage);
  }
  if (current == 0) {
    current = SafeDivide(console, voltage, resistance);
    ShowQuantity(console, "Curent", current);
  }
  ShowQuantity(console, "Power", voltage * current);
}
