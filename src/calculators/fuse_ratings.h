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
    TimesTwoToThe(5, -1),  // 2.5
    2,
    TimesTwoToThe(3, -1),  // 1.5
    1,
    TimesTwoToThe(1, -1),  // 0.5
    TimesTwoToThe(1, -2),  // 0.25
};
