#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"
#include "regulator/voltage_regulator.h"

void RunRegulatorCalculation(Console& console, TRegulatorSettings settings) {
  if (settings.dvMin == 0) {
    settings.dvMin = ReadQuantity(
        console, "Enter Differnetial Min(or just press enter for no differnetial voltage)");
    if (settings.dvMin != 0)
      settings.dvMax = ReadQuantity(console, "Enter Differnetial Voltage Max");
  }
  Quantity vin = 0;
  if (settings.dvMin * settings.dvMax > 0) vin = ReadQuantity(console, "Voltage In");
  if (settings.Vref == 0) settings.Vref = ReadQuantity(console, "Voltage Reference");

  const Quantity r1 = ReadQuantity(console, "R1");
  console.WriteLine("Leave one answer blank");
  Quantity vout = ReadQuantity(console, "Voltage Out");
  const Quantity r2 = ReadQuantity(console, "R2");

  // The computed R2 is only shown: the output voltage below still sees the blank one.
  if (r2 == 0) {
    ShowQuantity(console, "R2", SafeDivide(console, (vout - settings.Vref) * r1, settings.Vref));
  }
  if (vout == 0) {
    const Quantity ratio = SafeDivide(console, r1 + r2, r1);
    vout = settings.Vref * ratio;
    ShowQuantity(console, "Vout", vout);
  }

  if (vin * settings.dvMin * settings.dvMax > 0) {
    const Quantity difference = vin - vout;
    if (difference > settings.dvMax) console.WriteLine("Input Voltage too high");
    if (difference < settings.dvMin) console.WriteLine("Warning! Input voltage may be too low");
  }
}
