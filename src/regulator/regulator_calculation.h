#pragma once

#include "console/console.h"
#include "regulator/regulator_settings.h"

/// Asks for what the settings left at 0, then R1, Vout and R2; prints the blank one of R2 and
/// Vout and checks the input voltage against the differential limits.
void RunRegulatorCalculation(Console& console, TRegulatorSettings settings);
