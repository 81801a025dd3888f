#pragma once

#include "console/console.h"
#include "quantity/quantity.h"

/// dividend / divisor, or 0 after the line " Divide by 0 error" when the divisor is 0: the
/// dialogues' guarded division, which tells the user and goes on.
Quantity SafeDivide(Console& console, Quantity dividend, Quantity divisor);

/// The same, also setting `failed` when the divisor is 0 (and leaving it as it was otherwise), so
/// that a figure draws an answer that came from the error as the error it is.
Quantity SafeDivide(Console& console, Quantity dividend, Quantity divisor, bool& failed);
