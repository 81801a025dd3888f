#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/figure.h"
#include "console/number_settings.h"
#include "quantity/quantity.h"

/// What the circuit does with a part of the given resistance in place of the computed one (the
/// LED's current, the divider's output), in `unit`; nothing where it cannot say (its division
/// would be by 0). StandardParts calls `of` only while it runs, so a lambda that captures by
/// reference serves: it is held without an allocation, which a copied 80-bit value may need.
struct CircuitEffect {
  std::string_view name;
  std::string_view unit;
  std::function<std::optional<Quantity>(Quantity resistance)> of;
};

/// The E12, E24 and E96 parts nearest to a computed resistance named `of`, each written as the
/// dialogue writes a quantity, with its error in percent ("#,###.000", negative for a part below
/// the computed value), what `effect` then gives and its colour code. None where the series have
/// no part (NearestStandardValue), and none for a console that shows no figure.
std::vector<StandardPart> StandardParts(const Console& console, Quantity resistance,
                                        std::string_view of, const CircuitEffect* effect = nullptr);
