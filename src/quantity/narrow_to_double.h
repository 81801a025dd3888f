#pragma once

#include <optional>

#include "quantity/quantity.h"

/// The value rounded to a double, for what needs no 80 bits (a figure's scale); nothing for a
/// value that is not finite or lies beyond the double range, whose narrowing would be undefined.
std::optional<double> NarrowToDouble(Quantity value);
