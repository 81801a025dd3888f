#include "calculators/calculators.h"
#include "quantity/read_number.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

void LedResistor(Console& console) {
  Quantity supply = 0;
  Quantity forward_drop = 0;
  ReadQuantity(console, "Enter Voltage In", supply);
  ReadQuantity(console, "Enter Forward Voltage Drop", forward_drop);

  // The current is a plain number of milliamperes: no prefix letter, 0 when it does not convert.
  Quantity milliamperes = 0;
  ReadNumber(console, "Enter current in mA:", milliamperes);
  const Quantity current = milliamperes * kThousandth;

  const Quantity resistance = SafeDivide(console, supply - forward_drop, current);
  ShowQuantity(console, "Resistance", resistance);
  ShowQuantity(console, "Power", (current * current) * resistance);
}
