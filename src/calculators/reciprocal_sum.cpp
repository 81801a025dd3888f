#include <cstdint>

#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void ReciprocalSum(Console& console) {
  std::int32_t n = 1;
  Quantity sum = 0;
  console.WriteLine("Enter a blank value when done");
  for (;;) {
    const Quantity value = ReadQuantity(console, ValueLabel(n));
    if (value == 0) break;  // a blank value ends the list
    // A negative value is dropped without a word, and the same label is asked for again.
    if (value > 0) {
      n = NextValueNumber(n);
      sum = 1 / value + sum;
    }
  }
  ShowQuantity(console, "Result", SafeDivide(console, 1, sum));
}
