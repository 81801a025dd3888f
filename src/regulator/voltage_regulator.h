#pragma once

#include "console/console.h"

/// The adjustable voltage regulator: settings, then R2 or the output voltage and the input checks.
void VoltageRegulator(Console& console);
