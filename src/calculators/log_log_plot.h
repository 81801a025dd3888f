#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/figure.h"
#include "console/number_settings.h"
#include "quantity/quantity.h"

/// 10^k, the nearest 80-bit value (exact up to 10^27).
Quantity TenToThe(int k);

/// The answer a plot marks: its place, and its two numbers as the dialogue showed them.
struct PlotAnswer {
  Quantity x;
  Quantity y;
  FigureText x_text;
  FigureText y_text;
};

/// Whether a figure's values hold an answer to plot: one computed at least, none blank or in
/// error.
bool HoldsAnAnswer(const std::vector<FigureValue>& values);

/// How an axis of a log-log plot writes the number of a tick: as the dialogue writes such a value.
using TickWriter = std::function<FigureText(Quantity)>;

/// Ticks written as the dialogue writes a quantity ("10.000k"), followed by `unit`.
TickWriter QuantityTicks(const NumberSettings& numbers, std::string unit);

/// A plot of y = curve(x) on log-log scales, a straight line for a power law: four decades of x
/// with the answer's x in the middle one, the decades of y that the line crosses, a tick at each
/// power of ten and the answer's point. Nothing where the answer or the line's ends are not
/// positive, or lie beyond the double range, or a tick has no text.
std::optional<PlotFigure> LogLogPlot(const PlotAnswer& answer,
                                     const std::function<Quantity(Quantity)>& curve,
                                     std::string x_name, std::string y_name,
                                     const TickWriter& write_x, const TickWriter& write_y);
