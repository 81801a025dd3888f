#pragma once

#include <cstdint>
#include <string_view>

#include "quantity/quantity.h"

/// The regulator's constants in volts; 0 in a field means "not set", and the calculation asks for
/// it.
struct TRegulatorSettings {
  Quantity Vref = 0;   ///< reference voltage
  Quantity dvMin = 0;  ///< smallest input-output difference the regulator needs
  Quantity dvMax = 0;  ///< largest input-output difference the regulator allows
};

/// The built-in constants of the LM317, chosen with the answer y: Vref 1.25 V, dvMin 3 V and
/// dvMax 40 V.
inline constexpr TRegulatorSettings kRegulatorPresets{TimesTwoToThe(5, -2), 3, 40};

/// Marks a value that a settings file lacks or that does not convert.
inline constexpr Quantity kMissingSetting = -1;

/// The largest settings file that is read. A real one is a handful of short lines, well under a
/// kilobyte; a thousand times that leaves room for any comments, while a mistaken pick (a disk
/// image, a log of gigabytes) is refused at once instead of filling the memory.
inline constexpr std::uintmax_t kMaxSettingsFileSize = 1 << 20;

/// The three values of a settings file, from its bytes as read from disk. For each of the keys
/// Vref, dvMin and dvMax (any letter case) the first line that starts with the key directly
/// followed by "=" counts; the rest of that line is one decimal number, blanks around it allowed.
/// A key that is absent or whose value does not convert gives kMissingSetting.
TRegulatorSettings ParseSettingsFile(std::string_view bytes, char decimal_separator);

/// True when no value is exactly kMissingSetting (so an explicit -1 counts as missing).
bool IsComplete(const TRegulatorSettings& settings);
