#include "calculators/calculators.h"
#include "calculators/value_list.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void ReciprocalSum(Console& console) {
  Quantity sum = 0;
  ReadValueList(console, [&sum](Quantity value) {
    // A negative value is dropped without a word, and the same label is asked for again.
    if (!(value > 0)) return false;
    sum = 1 / value + sum;
    return true;
  });
  ShowQuantity(console, "Result", SafeDivide(console, 1, sum));
}
