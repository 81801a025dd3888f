#pragma once

#include <cstdint>
#include <optional>

#include "calculators/log_log_plot.h"
#include "console/figure.h"
#include "console/number_settings.h"
#include "quantity/quantity.h"

/// A converter's code against its input voltage around the answer's code: a staircase of up to
/// five codes (the whole range for two bits or fewer), each over the voltages whose code it is
/// (the whole part of V / step, towards zero: code 0 takes the voltages on both sides of 0), the
/// voltages written as the dialogue writes the voltage of a code, and the answer's point. Nothing
/// for a step that is not positive or whose voltages lie beyond the double range.
std::optional<PlotFigure> CodeStaircase(Quantity step, Quantity full_scale, std::int64_t code,
                                        const PlotAnswer& answer, const NumberSettings& numbers);
