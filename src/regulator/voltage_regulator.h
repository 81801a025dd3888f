#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "regulator/settings_file.h"

/// The adjustable voltage regulator: settings, then R2 or the output voltage and the input checks.
void VoltageRegulator(Console& console);

// The steps of its dialogue.

/// Lets the user pick a ".vrg" file of the data directory and reads its three values. On any
/// failure it writes the one line that says why and returns false; the command then ends.
bool LoadSettingsFile(Console& console, TRegulatorSettings& settings);

/// Asks for what the settings left at 0, then R1, Vout and R2; prints the blank one of R2 and
/// Vout and checks the input voltage against the differential limits.
void RunRegulatorCalculation(Console& console, TRegulatorSettings settings);

/// Lets the user choose one entry of the data directory whose name ends in the extension (which
/// begins with its point). Returns the name without the directory, or nothing when nothing
/// matches, the user cancels with -1 or the input ends, or the answer names no position of the
/// list.
std::optional<std::string> PickDataFile(Console& console, std::string_view extension);
