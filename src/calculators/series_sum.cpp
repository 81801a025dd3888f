#include <cstdint>

#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"

void SeriesSum(Console& console) {
  std::int32_t n = 1;
  Quantity sum = 0;
  Quantity value = 0;
  console.WriteLine("Enter a blank value when done");
  while (!ReadQuantity(console, ValueLabel(n), value)) {
    sum = value + sum;
    n = NextValueNumber(n);
  }
  ShowQuantity(console, "Result", sum);
}
