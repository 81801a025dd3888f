/*
 * Runs the voltage regulator dialogue: it asks for the settings still at 0, then relates output
 * voltage and R2 through Vout = Vref * (R1 + R2) / R1. A 0 from ReadQuantity means a blank answer,
 * and that decides which of the two is computed. Values are gathered in one figure along the way,
 * which is shown at the end if the console shows figures. The input voltage check comes last
 * because it needs the final output voltage.
 */
#include <optional>
#include <string>
#include <utility>

#include "parts/standard_parts.h"
#include "quantity/figure_values.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"
#include "regulator/voltage_regulator.h"

namespace {

/// A setting as the figure says it: typed, or from the presets or a file, written as the dialogue
/// writes a quantity.
ShownValue SettingValue(const Console& console, std::string_view name, Quantity value) {
  if (!console.shows_figures()) return std::nullopt;
  return FigureValue{
      std::string(name), {FormatQuantity(value, console.numbers()), "V"}, ValueRole::kGiven};
}

}  // namespace

void RunRegulatorCalculation(Console& console, TRegulatorSettings settings) {
  CircuitFigure figure{"vreg"};
  std::string line;
  if (settings.dvMin == 0) {
    settings.dvMin = ReadQuantity(
        console, "Enter Differnetial Min(or just press enter for no differnetial voltage)", line);
    AddValue(console, figure.values,
             TypedValue(console, "Differnetial Min", line, settings.dvMin == 0, "V"));
    // A blank minimum skips the maximum too; the zero product then also skips the input voltage
    // question and the final check.
    if (settings.dvMin != 0) {
      settings.dvMax = ReadQuantity(console, "Enter Differnetial Voltage Max", line);
      AddValue(console, figure.values,
               TypedValue(console, "Differnetial Voltage Max", line, settings.dvMax == 0, "V"));
    }
  } else {
    AddValue(console, figure.values, SettingValue(console, "Differnetial Min", settings.dvMin));
    AddValue(console, figure.values,
             SettingValue(console, "Differnetial Voltage Max", settings.dvMax));
  }
  Quantity vin = 0;
  if (settings.dvMin * settings.dvMax > 0) {
    vin = ReadQuantity(console, "Voltage In", line);
    AddValue(console, figure.values, TypedValue(console, "Voltage In", line, vin == 0, "V"));
  }
  if (settings.Vref == 0) {
    settings.Vref = ReadQuantity(console, "Voltage Reference", line);
    AddValue(console, figure.values,
             TypedValue(console, "Voltage Reference", line, settings.Vref == 0, "V"));
  } else {
    AddValue(console, figure.values, SettingValue(console, "Voltage Reference", settings.Vref));
  }

  const Quantity r1 = ReadQuantity(console, "R1", line);
  AddValue(console, figure.values, TypedValue(console, "R1", line, r1 == 0, kOhmUnit));
  console.WriteLine("Leave one answer blank");
  Quantity vout = ReadQuantity(console, "Voltage Out", line);
  // Taken before the next read, which reuses the same line buffer.
  ShownValue vout_value = TypedValue(console, "Voltage Out", line, vout == 0, "V");
  const Quantity r2 = ReadQuantity(console, "R2", line);
  ShownValue r2_value = TypedValue(console, "R2", line, r2 == 0, kOhmUnit);

  // The computed R2 is only shown: the output voltage below still sees the blank one.
  if (r2 == 0) {
    bool failed = false;
    // With Vref 1.25, R1 240 and Vout 5 this gives 3.75 * 240 / 1.25 = 720. A Vref of 0 sets
    // failed, and no standard parts are then looked up.
    const Quantity value = SafeDivide(console, (vout - settings.Vref) * r1, settings.Vref, failed);
    r2_value = ShowValue(console, "R2", "R2", value, kOhmUnit, failed);
    // The output voltage a standard R2 gives with the R1 typed.
    const Quantity vref = settings.Vref;
    const CircuitEffect effect{"Voltage Out", "V",
                               [&vref, &r1](Quantity r) -> std::optional<Quantity> {
                                 // Without R1 the ratio is undefined, so no effect is given.
                                 if (r1 == 0) return std::nullopt;
                                 return vref * ((r1 + r) / r1);
                               }};
    if (!failed) figure.standard = StandardParts(console, value, "R2", &effect);
  }
  if (vout == 0) {
    bool failed = false;
    const Quantity ratio = SafeDivide(console, r1 + r2, r1, failed);
    // With Vref 1.25, R1 240 and R2 720 this gives 1.25 * 4 = 5. When R1 is 0 the ratio is 0, so
    // the output voltage stays 0.
    vout = settings.Vref * ratio;
    vout_value = ShowValue(console, "Vout", "Voltage Out", vout, "V", failed);
  }
  // Added only now, so the figure gets output voltage before R2 whichever was computed.
  AddValue(console, figure.values, std::move(vout_value));
  AddValue(console, figure.values, std::move(r2_value));

  // A blank input voltage makes the product 0 and skips the check.
  if (vin * settings.dvMin * settings.dvMax > 0) {
    const Quantity difference = vin - vout;
    if (difference > settings.dvMax) console.WriteLine("Input Voltage too high");
    if (difference < settings.dvMin) console.WriteLine("Warning! Input voltage may be too low");
  }
  if (console.shows_figures()) console.Show(figure);
}
