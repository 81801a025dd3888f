#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "console/console.h"
#include "regulator/regulator_settings.h"

/// The bytes of a file, or nothing when it cannot be opened or a read fails part-way.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Lets the user pick a ".vrg" file of the data directory and reads its three values. On any
/// failure it writes the one line that says why and returns false; the command then ends.
bool LoadSettingsFile(Console& console, TRegulatorSettings& settings);
