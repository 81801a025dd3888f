#include "calculators/calculators.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

void OhmsLaw(Console& console) {
  console.WriteLine("Leave one answer blank");
  Quantity voltage = 0;
  Quantity current = 0;
  Quantity resistance = 0;
  ReadQuantity(console, "Enter Voltage", voltage);
  ReadQuantity(console, "Enter Current", current);

  if (voltage * current > 0) {
    resistance = SafeDivide(console, voltage, current);
    ShowQuantity(console, "Resistance", resistance);
    ShowQuantity(console, "Power", voltage * current);
    return;
  }

  // A blank answer, or voltage and current of opposite signs: the resistance is asked for even
  // in the second case, where neither test below uses it.
  ReadQuantity(console, "Enter Resistance", resistance);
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
