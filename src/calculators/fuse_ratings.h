#pragma once

#include <array>

#include "quantity/quantity.h"

/// The standard fuse ratings in amperes, largest first. Each is a multiple of 0.25 A and so held
/// exactly, which keeps the comparison with the required rating exact.
inline constexpr std::array<Quantity, 16> FuseRatings = {
    30,
    25,
    20,
    15,
    10,
    8,
    6,
    5,
    4,
    3,
    ExactQuantity(5, -1),
    2,
    ExactQuantity(3, -1),
    1,
    ExactQuantity(1, -1),
    ExactQuantity(1, -2),
};
