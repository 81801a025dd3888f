#pragma once

#include <array>

#include "quantity/quantity.h"

/// The standard fuse ratings in amperes, largest first. Each is a multiple of 0.25 A and so held
/// exactly, which keeps the comparison with the required rating exact.
inline constexpr std::array<Quantity, 16> FuseRatings = {
    30.0L, 25.0L, 20.0L, 15.0L, 10.0L, 8.0L, 6.0L, 5.0L,
    4.0L,  3.0L,  2.5L,  2.0L,  1.5L,  1.0L, 0.5L, 0.25L,
};
