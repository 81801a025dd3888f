#pragma once

#include <string>

/// The text that "%.*g" writes for a finite `value` in the C locale, with the fewest digits (1 to
/// 17) that read back as the same double: "0.076246", "1.1", "-2.5e-12", "1.386294e+15", "1e+02",
/// "-0". Worked out exactly here, with no printf or strtod behind it.
std::string ShortestDoubleText(double value);
