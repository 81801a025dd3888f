/*
 * Solves Xc = 1 / (2 pi f C) for whichever of its three quantities reads as zero. Typed rows are
 * prepared first, and each solved quantity replaces its own row, so the positions stay the same
 * for the figure. A second array keeps the numbers, typed or solved, for the plot of reactance
 * against frequency.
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

void CapacitiveReactance(Console& console) {
  console.WriteLine("Leave one value blank");
  std::string lines[3];
  const Quantity reactance = ReadQuantity(console, "Reactance(Xc)", lines[0]);
  const Quantity capacitance = ReadQuantity(console, "Capacitance", lines[1]);
  const Quantity frequency = ReadQuantity(console, "Frequency", lines[2]);
  ShownValue values[] = {TypedValue(console, "Reactance(Xc)", lines[0], reactance == 0, kOhmUnit),
                         TypedValue(console, "Capacitance", lines[1], capacitance == 0, "F"),
                         TypedValue(console, "Frequency", lines[2], frequency == 0, "Hz")};

  // Three independent tests on the values as typed: every blank field gets its own line.
  Quantity solved[3] = {reactance, capacitance, frequency};
  // A typed 0 counts as blank too. With several blanks, each formula still uses the typed zeros
  // and not a result solved just before.
  if (reactance == 0) {
    bool failed = false;
    const Quantity value = SafeDivide(console, 1, (kTwoPi * frequency) * capacitance, failed);
    solved[0] = value;
    values[0] = ShowValue(console, "Reactance", "Reactance(Xc)", value, kOhmUnit, failed);
  }
  // C = (1 / Xc) / (2 pi f): 100 ohms at 1000 Hz gives 0.01 / 6283.19, about 1.59 uF. One flag is
  // handed to both divisions.
  if (capacitance == 0) {
    bool failed = false;
    const Quantity value =
        SafeDivide(console, SafeDivide(console, 1, reactance, failed), kTwoPi * frequency, failed);
    solved[1] = value;
    values[1] = ShowValue(console, "Capacitance", "Capacitance", value, "F", failed);
  }
  if (frequency == 0) {
    bool failed = false;
    const Quantity value = SafeDivide(console, SafeDivide(console, 1, reactance, failed),
                                      kTwoPi * capacitance, failed);
    solved[2] = value;
    values[2] = ShowValue(console, "Frequency", "Frequency", value, "Hz", failed);
  }
  if (!console.shows_figures()) return;
  CircuitFigure figure{"creact", ValuesToShow(console, std::move(values))};
  if (HoldsAnAnswer(figure.values)) {
    // The reactance falls as 1 / f with the capacitance in place, typed or computed.
    const Quantity c = solved[1];
    // The mark takes its numbers from solved and its texts from the rows at the same positions, so
    // the two arrays must keep one order.
    std::optional<PlotFigure> plot = LogLogPlot(
        {solved[2], solved[0], figure.values[2].text, figure.values[0].text},
        [c](Quantity f) { return 1 / ((kTwoPi * f) * c); }, "Frequency", "Reactance",
        QuantityTicks(console.numbers(), "Hz"), QuantityTicks(console.numbers(), kOhmUnit));
    // Without a plot the figure is still shown, with its values alone.
    if (plot) figure.drawing = std::move(*plot);
  }
  console.Show(figure);
}
