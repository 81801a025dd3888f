#include <cstdint>
#include <string>

#include "calculators/calculators.h"
#include "quantity/parse_integer.h"
#include "quantity/read_number.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

namespace {

std::int32_t ReadInteger(Console& console, std::string_view prompt, std::int32_t fallback) {
  std::string line;
  console.ReadLine(prompt, line, ReadKind::kInteger);
  std::int32_t value = 0;
  return ParseInteger(line, value) ? value : fallback;
}

}  // namespace

void AdcConverter(Console& console) {
  const Quantity reference = ReadQuantity(console, "Voltage Referemce");
  const std::int32_t bits = ReadInteger(console, "Enter Number Of Bits:", 0);
  console.WriteLine("Leave One answer blank");
  const std::int32_t code = ReadInteger(console, "Enter Analog Value:", -1);

  // The voltage is asked for only without a code; a plain number, -1 when it does not convert.
  const Quantity voltage = code < 0 ? ReadNumber(console, "Enter Voltage:").value_or(-1) : -1;

  // 2^n - 1 is exact up to 64 bits; from 16384 bits on 2^n is beyond the 80-bit range. A negative
  // bit count is used as typed, like every other input, and gives a fraction for 2^n.
  const Quantity full_scale = ScaleByPowerOfTwo(1, bits) - 1;
  if (!IsFinite(full_scale)) {
    console.WriteLine("Number of bits out of range");
    return;
  }

  if (code >= 0) {
    ShowQuantity(console, "Voltage Out",
                 SafeDivide(console, reference, full_scale) * static_cast<Quantity>(code));
    return;
  }
  const Quantity exact_code = SafeDivide(console, full_scale, reference) * voltage;
  // The code is a 32-bit value like the typed one; this comparison also rejects NaN.
  if (!(exact_code > -2147483649LL && exact_code < 2147483648LL)) {
    console.WriteLine("Analog value out of range");
    return;
  }
  console.WriteLine("Analog Value: " + std::to_string(static_cast<std::int32_t>(exact_code)));
}
