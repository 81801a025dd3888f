#pragma once

#include <array>

#include "quantity/quantity.h"

/// The standard fuse ratings in amperes, largest first. Each is a multiple of 0.25 A and so held
/// exactly, which keeps the comparison with the required rating exact.
inline constexpr std::array<Quantity, 16> FuseRatings = {
    30.0, 25.0, 20.0, 15.0, 10.0, 8.0, 6.0, 5.0, 4.0, 3.0, 2.5, 2.0, 1.5, 1.0, 0.5, 0.25,
};
