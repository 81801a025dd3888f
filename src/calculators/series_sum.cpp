#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "quantity/show_quantity.h"

void SeriesSum(Console& console) {
  Quantity sum = 0;
  ReadValueList(console, [&sum](Quantity value) {
    sum = value + sum;
    return true;
  });
  ShowQuantity(console, "Result", sum);
}
