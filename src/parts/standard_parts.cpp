/*
 * Turns a computed resistance into one entry per standard series that has a nearby value. Each
 * entry takes its error, circuit effect and colour bands from the rounded series value, not from
 * the computed resistance. A console that shows no figures gets an empty list before any of this
 * is worked out.
 */
#include "parts/standard_parts.h"

#include "parts/band_colors.h"
#include "parts/e_series.h"
#include "quantity/figure_values.h"
#include "quantity/number_format.h"
#include "quantity/show_quantity.h"

namespace {

std::optional<PartEffect> EffectOf(const CircuitEffect* effect, Quantity resistance,
                                   const NumberSettings& numbers) {
  if (effect == nullptr) return std::nullopt;
  const std::optional<Quantity> value = effect->of(resistance);
  // An overflowed or undefined result is dropped like a missing one, so the part is still listed,
  // without an effect.
  if (!value || !IsFinite(*value)) return std::nullopt;
  return PartEffect{std::string(effect->name),
                    {FormatQuantity(*value, numbers), std::string(effect->unit)}};
}

}  // namespace

std::vector<StandardPart> StandardParts(const Console& console, Quantity resistance,
                                        std::string_view of, const CircuitEffect* effect) {
  std::vector<StandardPart> parts;
  if (!console.shows_figures()) return parts;
  const NumberSettings& numbers = console.numbers();
  for (const ESeries* series : kStandardSeries) {
    const std::optional<StandardValue> nearest = NearestStandardValue(resistance, *series);
    // This also keeps out zero, negative and non-finite resistances, so the percentage below
    // divides by a positive number. For 11 ohms, E12 gives 12 and an error of about 9.09 %.
    if (!nearest) continue;
    const Quantity value = QuantityOf(*nearest);
    StandardPart part{std::string(of),
                      std::string(series->name),
                      {FormatQuantity(value, numbers), kOhmUnit},
                      {FormatThreeDecimals((value - resistance) / resistance * 100, numbers), "%"},
                      EffectOf(effect, value, numbers),
                      {}};
    // The bands may be empty while the part stays: 0.5 ohms in E96 is 499 x 10^-3, below silver's
    // 10^-2.
    for (const BandColor color : StandardBands(*nearest, *series)) {
      part.bands.push_back({color, std::string(kColorKeys[static_cast<size_t>(color)].name)});
    }
    parts.push_back(std::move(part));
  }
  return parts;
}
