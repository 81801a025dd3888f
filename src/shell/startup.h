#pragma once

#include "console/console.h"

/// Creates the data directory; whether that works is not looked at.
void CreateDataDirectory(const Console& console);

/// Writes the banner and runs prompt cycles until EXIT or the end of the input.
void RunSession(Console& console);
