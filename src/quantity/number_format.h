#pragma once

#include <cstddef>
#include <string>

#include "console/number_settings.h"
#include "quantity/decimal_digits.h"
#include "quantity/quantity.h"

/// Room for any text the formatters below write.
inline constexpr size_t kMaxNumberText = 48;

/// The pattern "#,###.000": the value reduced to 18 significant digits, then rounded half away
/// from zero at the third decimal (so 1.0005 gives 1.001 whatever its binary neighbourhood), no
/// digit before the separator when the integer part is 0, grouped thousands. From 10^18 on it is
/// written in the general scientific form instead. Infinities and NaN give INF, -INF and NAN.
/// Writes into `out` (kMaxNumberText bytes) and returns the length.
size_t FormatThreeDecimals(Quantity value, const NumberSettings& numbers, char* out);
/// The same as a string, for the tests, the fuzz targets and the benchmarks (the program writes
/// into its own buffer).
inline std::string FormatThreeDecimals(Quantity value, const NumberSettings& numbers) {
  char buffer[kMaxNumberText];
  return std::string(buffer, FormatThreeDecimals(value, numbers, buffer));
}
/// The same for a finite number given as its sign and its 18 significant digits.
size_t FormatThreeDecimals(bool negative, const DecimalDigits& number,
                           const NumberSettings& numbers, char* out);

/// The general number form: 15 significant digits without trailing zeros, plain notation unless
/// the exponent is below -5 or 15 and above, then d.dddE[-]x.
std::string FormatGeneral(Quantity value, const NumberSettings& numbers);
