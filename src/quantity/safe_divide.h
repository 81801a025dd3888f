#pragma once

#include "console/console.h"
#include "quantity/quantity.h"

/// dividend / divisor, or 0 after the line " Divide by 0 error" when the divisor is 0: the
/// dialogues' guarded division, which tells the user and goes on.
Quantity SafeDivide(Console& console, Quantity dividend, Quantity divisor);
