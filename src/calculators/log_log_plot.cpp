/*
 * Lays out a log-log plot around one computed answer, working in powers of ten. LogLogPlot finds
 * the decade of the answer's x, evaluates the curve at the two ends of the x axis, and fits the y
 * axis to those results. Both axes come from DecadeAxis, which takes whole decades and writes one
 * tick for each. Any value that does not narrow to a positive double ends the plot with nullopt,
 * since a logarithmic scale has no place for it.
 */
#include "calculators/log_log_plot.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "quantity/narrow_to_double.h"
#include "quantity/show_quantity.h"

namespace {

// Decades a plot may reach: within the double range with room for the ticks around the answer.
constexpr int kLowestDecade = -300;
constexpr int kHighestDecade = 300;

/// The k with 10^k <= value < 10^(k+1), for a positive finite value. Only places marks: a double
/// suffices.
int DecadeOf(double value) {
  int k = static_cast<int>(std::floor(std::log10(value)));
  // The logarithm is rounded, so near a power of ten its floor can be one off. If log10(1000) came
  // out just below 3, k would be 2, and 10^3 <= 1000 then lifts it to 3.
  if (std::pow(10.0, k) > value) --k;
  if (std::pow(10.0, k + 1) <= value) ++k;
  return k;
}

std::optional<double> PositiveDouble(Quantity value) {
  const std::optional<double> narrowed = NarrowToDouble(value);
  // Written as !(x > 0) so that a NaN is refused too, which x <= 0 would let through.
  if (!narrowed || !(*narrowed > 0)) return std::nullopt;
  return narrowed;
}

/// A logarithmic axis with a tick at each power of ten from 10^first to 10^last.
std::optional<PlotAxis> DecadeAxis(std::string name, int first, int last, const TickWriter& write) {
  if (first < kLowestDecade || last > kHighestDecade) return std::nullopt;
  PlotAxis axis{std::move(name), true, 0, 0, {}};
  for (int k = first; k <= last; ++k) {
    const Quantity power = TenToThe(k);
    const std::optional<double> at = PositiveDouble(power);
    FigureText text = write(power);
    if (!at || text.number.empty()) return std::nullopt;
    axis.ticks.push_back({*at, std::move(text)});
  }
  // Needs first <= last, which both calls in LogLogPlot keep: without a tick, front and back would
  // be undefined.
  axis.from = axis.ticks.front().at;
  axis.to = axis.ticks.back().at;
  return axis;
}

}  // namespace

bool HoldsAnAnswer(const std::vector<FigureValue>& values) {
  bool computed = false;
  for (const FigureValue& value : values) {
    if (value.role == ValueRole::kBlank || value.role == ValueRole::kError) return false;
    computed |= value.role == ValueRole::kComputed;
  }
  return computed;
}

TickWriter QuantityTicks(const NumberSettings& numbers, std::string unit) {
  // The writer holds its own settings and unit, so it may outlive the arguments.
  return [numbers, unit = std::move(unit)](Quantity value) {
    return FigureText{FormatQuantity(value, numbers), unit};
  };
}

Quantity TenToThe(int k) {
  Quantity power = 1;
  for (int i = 0; i < std::abs(k); ++i) power *= 10;
  // A negative power takes a single division at the end, 10^-3 as 1 / 1000, instead of rounding at
  // each step.
  return k < 0 ? 1 / power : power;
}

std::optional<PlotFigure> LogLogPlot(const PlotAnswer& answer,
                                     const std::function<Quantity(Quantity)>& curve,
                                     std::string x_name, std::string y_name,
                                     const TickWriter& write_x, const TickWriter& write_y) {
  const std::optional<double> x = PositiveDouble(answer.x);
  const std::optional<double> y = PositiveDouble(answer.y);
  if (!x || !y) return std::nullopt;
  const int middle = DecadeOf(*x);
  std::optional<PlotAxis> x_axis = DecadeAxis(std::move(x_name), middle - 2, middle + 2, write_x);
  if (!x_axis) return std::nullopt;
  const std::optional<double> left = PositiveDouble(curve(TenToThe(middle - 2)));
  const std::optional<double> right = PositiveDouble(curve(TenToThe(middle + 2)));
  if (!left || !right) return std::nullopt;
  // The answer's own y is counted in, so its mark stays on the axis even where the curve's ends do
  // not enclose it.
  const double low = std::min({*left, *right, *y});
  const double high = std::max({*left, *right, *y});
  int top = DecadeOf(high);
  // Rounds the top up to a whole decade: 2500 ends the axis at 10^4, while exactly 1000 keeps
  // 10^3.
  if (std::pow(10.0, top) < high) ++top;
  std::optional<PlotAxis> y_axis = DecadeAxis(std::move(y_name), DecadeOf(low), top, write_y);
  if (!y_axis) return std::nullopt;
  std::vector<PlotPoint> line{{x_axis->from, *left}, {x_axis->to, *right}};
  return PlotFigure{std::move(*x_axis),
                    std::move(*y_axis),
                    std::move(line),
                    {},
                    PlotMark{*x, *y, answer.x_text, answer.y_text}};
}
