#pragma once

#include "console/console.h"

/// Lists every command word with its description.
void ShowHelp(Console& console);
