#pragma once

#include "console/console.h"

/// Decodes a 4- or 5-band resistor colour code into its resistance and tolerance.
void ResistorColorCode(Console& console);
