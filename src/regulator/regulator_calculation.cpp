#include "quantity/read_quantity.h"
#include "quantity/show_quantity.h"
#include "regulator/voltage_regulator.h"

void RunRegulatorCalculation(Console& console, TRegulatorSettings settings) {
  if (settings.dvMin == 0) {
    const bool blank = ReadQuantity(
        console, "Enter Differnetial Min(or just press enter for no differnetial voltage)",
        settings.dvMin);
    if (!blank) ReadQuantity(console, "Enter Differnetial Voltage Max", settings.dvMax);
  }
  Quantity vin = 0;
  if (settings.dvMin * settings.dvMax > 0) ReadQuantity(console, "Voltage In", vin);
  if (settings.Vref == 0) ReadQuantity(console, "Voltage Reference", settings.Vref);

  Quantity r1 = 0;
  Quantity vout = 0;
  Quantity r2 = 0;
  ReadQuantity(console, "R1", r1);
  console.WriteLine("Leave one answer blank");
  ReadQuantity(console, "Voltage Out", vout);
  ReadQuantity(console, "R2", r2);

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
