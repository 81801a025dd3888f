#include <cstdint>

#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

void SeriesSum(Console& console) {
  std::int32_t n = 1;
  Quantity sum = 0;
  console.WriteLine("Enter a blank value when done");
  for (;;) {
    const Quantity value = ReadQuantity(console, ValueLabel(n));
    if (value == 0) break;  // a blank value ends the list
    sum = value + sum;
    n = NextValueNumber(n);
  }
  ShowQuantity(console, "Result", sum);
}
