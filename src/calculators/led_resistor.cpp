#include "calculators/calculators.h"
#include "quantity/read_number.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void LedResistor(Console& console) {
  const Quantity supply = ReadQuantity(console, "Enter Voltage In");
  const Quantity forward_drop = ReadQuantity(console, "Enter Forward Voltage Drop");

  // The current is a plain number of milliamperes: no prefix letter, 0 when it does not convert.
  const Quantity milliamperes = ReadNumber(console, "Enter current in mA:").value_or(0);
  const Quantity current = milliamperes * kThousandth;

  const Quantity resistance = SafeDivide(console, supply - forward_drop, current);
  ShowQuantity(console, "Resistance", resistance);
  ShowQuantity(console, "Power", (current * current) * resistance);
}
