#pragma once

#include <string_view>

#include "regulator/regulator_settings.h"

/// The three values of a settings file, from its bytes as read from disk. For each of the keys
/// Vref, dvMin and dvMax (any letter case) the first line that starts with the key directly
/// followed by "=" counts; the rest of that line is one decimal number, blanks around it allowed.
/// A key that is absent or whose value does not convert gives kMissingSetting.
TRegulatorSettings ParseSettingsFile(std::string_view bytes, char decimal_separator);

/// True when no value is exactly kMissingSetting (so an explicit -1 counts as missing).
bool IsComplete(const TRegulatorSettings& settings);
