#pragma once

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
