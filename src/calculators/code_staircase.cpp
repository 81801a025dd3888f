#include "calculators/code_staircase.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "quantity/narrow_to_double.h"
#include "quantity/show_quantity.h"

namespace {

/// The first and the last code shown: the whole range of a converter of two bits or fewer, else
/// five codes around the answer's, within the range where the answer is.
std::pair<std::int64_t, std::int64_t> CodesAround(std::int64_t code, Quantity full_scale) {
  if (code < 0 || static_cast<Quantity>(code) > full_scale) return {code - 2, code + 2};
  if (full_scale < 4) return {0, static_cast<std::int64_t>(full_scale)};
  // The code is a 32-bit value: a range wider than 2^40 holds its neighbours.
  constexpr std::int64_t kWide = std::int64_t{1} << 40;
  const std::int64_t top =
      full_scale < static_cast<Quantity>(kWide) ? static_cast<std::int64_t>(full_scale) : kWide;
  const std::int64_t first = std::clamp<std::int64_t>(code - 2, 0, top - 4);
  return {first, first + 4};
}

}  // namespace

std::optional<PlotFigure> CodeStaircase(Quantity step, Quantity full_scale, std::int64_t code,
                                        const PlotAnswer& answer, const NumberSettings& numbers) {
  if (!(step > 0)) return std::nullopt;
  const auto [first, last] = CodesAround(code, full_scale);
  // Code k > 0 starts at k steps, as the voltage of code k is written, and ends short of the next
  // code's; a negative code ends at its own. Code 0 reaches a step to either side of 0; for an
  // answer at 0 V or above the converter's range starts at 0 V.
  const bool from_zero = !(answer.x < 0);
  const auto start = [from_zero](std::int64_t k) {
    return k > 0 ? k : k == 0 && from_zero ? 0 : k - 1;
  };
  const auto end = [](std::int64_t k) { return k >= 0 ? k + 1 : k; };
  PlotAxis voltages{"Input voltage", false, 0, 0, {}};
  for (std::int64_t k = start(first); k <= end(last); ++k) {
    // 0 V is no edge in the middle of code 0.
    if (k == 0 && start(first) < 0 && end(last) > 0) continue;
    const Quantity voltage = step * static_cast<Quantity>(k);
    const std::optional<double> at = NarrowToDouble(voltage);
    if (!at) return std::nullopt;
    std::string text = FormatQuantity(voltage, numbers);
    // Steps finer than the written digits: one text for the edges that read alike.
    if (!voltages.ticks.empty() && voltages.ticks.back().text.number == text) continue;
    voltages.ticks.push_back({*at, {std::move(text), "V"}});
  }
  PlotAxis codes{
      "Code", false, static_cast<double>(first) - 0.5, static_cast<double>(last) + 0.5, {}};
  std::vector<PlotStep> steps;
  for (std::int64_t k = first; k <= last; ++k) {
    codes.ticks.push_back({static_cast<double>(k), {std::to_string(k), ""}});
    const Quantity from = step * static_cast<Quantity>(start(k));
    const Quantity to = step * static_cast<Quantity>(end(k));
    steps.push_back({static_cast<double>(from), static_cast<double>(to), static_cast<double>(k),
                     start(k) >= 0, k < 0});
  }
  voltages.from = steps.front().from;
  voltages.to = steps.back().to;
  const std::optional<double> x = NarrowToDouble(answer.x);
  if (!x) return std::nullopt;
  return PlotFigure{std::move(voltages),
                    std::move(codes),
                    {},
                    std::move(steps),
                    PlotMark{*x, static_cast<double>(code), answer.x_text, answer.y_text}};
}
