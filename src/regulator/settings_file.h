#pragma once

#include <string>
#include <string_view>

#include "quantity/quantity.h"

/// The regulator's constants in volts; 0 in a field means "not set", and the calculation asks for
/// it.
struct TRegulatorSettings {
  Quantity Vref = 0;   ///< reference voltage
  Quantity dvMin = 0;  ///< smallest input-output difference the regulator needs
  Quantity dvMax = 0;  ///< largest input-output difference the regulator allows
};

/// The built-in constants of the LM317, chosen with the answer y.
inline constexpr TRegulatorSettings kRegulatorPresets{ExactQuantity(5, -2), 3, 40};

/// Marks a value that a settings file lacks or that does not convert.
inline constexpr Quantity kMissingSetting = -1;

/// The three values of a settings file, from its bytes as read from disk. For each of the keys
/// Vref, dvMin and dvMax (any letter case) the first line that starts with the key directly
/// followed by "=" counts; the rest of that line is one decimal number, blanks around it allowed.
/// A key that is absent or whose value does not convert gives kMissingSetting.
TRegulatorSettings ParseSettingsFile(std::string_view bytes, char decimal_separator);

/// True when no value is exactly kMissingSetting (so an explicit -1 counts as missing).
bool IsComplete(const TRegulatorSettings& settings);

/// The text of a file read whole: a UTF-8 byte-order mark is dropped, UTF-16 (LE or BE, chosen
/// by its mark) is decoded to UTF-8, and bytes without a mark are taken as they are. A lone
/// surrogate becomes U+FFFD and an odd final byte of UTF-16 is dropped, so that no byte of a
/// non-ASCII character can ever read as an ASCII one.
std::string DecodeText(std::string_view bytes);
