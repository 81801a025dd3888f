/*
 * Solves Xl = 2 pi f L for whichever of its three quantities reads as zero, replacing that
 * quantity's typed row with the solved one. The solved numbers are kept beside the rows, in the
 * same order, and feed the plot of reactance against frequency. The dialogue's results are
 * complete before the function asks whether figures are shown.
 */
#include <optional>
#include <utility>

#include "calculators/calculators.h"
#include "calculators/log_log_plot.h"
#include "calculators/two_pi.h"
#include "quantity/figure_values.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

void InductiveReactance(Console& console) {
  console.WriteLine("Leave one answer blank");
  std::string lines[3];
  const Quantity reactance = ReadQuantity(console, "Reactance(Xl)", lines[0]);
  const Quantity inductance = ReadQuantity(console, "Inductance", lines[1]);
  const Quantity frequency = ReadQuantity(console, "Frequency", lines[2]);
  ShownValue values[] = {TypedValue(console, "Reactance(Xl)", lines[0], reactance == 0, kOhmUnit),
                         TypedValue(console, "Inductance", lines[1], inductance == 0, "H"),
                         TypedValue(console, "Frequency", lines[2], frequency == 0, "Hz")};

  // Three independent tests on the values as typed: every blank field gets its own line.
  Quantity solved[3] = {reactance, inductance, frequency};
  // A plain product, so no failed flag is needed; with all three blank it is simply 0, while the
  // two divisions below get a zero divisor.
  if (reactance == 0) {
    solved[0] = (kTwoPi * frequency) * inductance;
    values[0] = ShowValue(console, "Reactance", "Reactance(Xl)", solved[0], kOhmUnit);
  }
  // 100 ohms at 1000 Hz gives 100 / 6283.19, about 15.9 mH. The test and the formula use the typed
  // reactance, even when solved[0] has just been filled.
  if (inductance == 0) {
    bool failed = false;
    const Quantity value = SafeDivide(console, reactance, kTwoPi * frequency, failed);
    solved[1] = value;
    values[1] = ShowValue(console, "Inductance", "Inductance", value, "H", failed);
  }
  if (frequency == 0) {
    bool failed = false;
    const Quantity value = SafeDivide(console, reactance, kTwoPi * inductance, failed);
    solved[2] = value;
    values[2] = ShowValue(console, "Frequency", "Frequency", value, "Hz", failed);
  }
  if (!console.shows_figures()) return;
  CircuitFigure figure{"lreact", ValuesToShow(console, std::move(values))};
  if (HoldsAnAnswer(figure.values)) {
    // The reactance grows as f with the inductance in place, typed or computed.
    const Quantity l = solved[1];
    // The lambda holds its own copy of the inductance, so it does not depend on the solved array.
    std::optional<PlotFigure> plot = LogLogPlot(
        {solved[2], solved[0], figure.values[2].text, figure.values[0].text},
        [l](Quantity f) { return (kTwoPi * f) * l; }, "Frequency", "Reactance",
        QuantityTicks(console.numbers(), "Hz"), QuantityTicks(console.numbers(), kOhmUnit));
    if (plot) figure.drawing = std::move(*plot);
  }
  console.Show(figure);
}
