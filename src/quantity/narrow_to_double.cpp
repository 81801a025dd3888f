#include "quantity/narrow_to_double.h"

namespace {

// The largest double, (2^53 - 1) x 2^971, exact in 80 bits: no value up to it rounds beyond it.
constexpr Quantity kLargestDouble = TimesTwoToThe(0xFFFFFFFFFFFFF800, 960);

}  // namespace

std::optional<double> NarrowToDouble(Quantity value) {
  if (!IsFinite(value) || !(Abs(value) <= kLargestDouble)) return std::nullopt;
  return static_cast<double>(value);
}
