/*
 * Divides, but answers a zero divisor with an error line and 0.
 */
#include "quantity/safe_divide.h"

Quantity SafeDivide(Console& console, Quantity dividend, Quantity divisor) {
  if (divisor == 0) {
    console.WriteLine(" Divide by 0 error");
    return 0;
  }
  return dividend / divisor;
}

Quantity SafeDivide(Console& console, Quantity dividend, Quantity divisor, bool& failed) {
  // Set but never cleared here, so one flag can cover several divisions.
  if (divisor == 0) failed = true;
  return SafeDivide(console, dividend, divisor);
}
