#pragma once

#include "console/console.h"

/// Writes the banner and runs prompt cycles until EXIT or the end of the input.
void RunSession(Console& console);
