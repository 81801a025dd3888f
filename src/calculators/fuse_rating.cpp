#include <cstddef>
#include <string>

#include "calculators/calculators.h"
#include "calculators/fuse_ratings.h"
#include "quantity/figure_values.h"
#include "quantity/read_quantity.h"

namespace {

/// The required rating is the load current with a 25 % margin: x 1.25.
constexpr Quantity kMargin = TimesTwoToThe(5, -2);

/// The pattern "0.0" for a fuse rating: one decimal, a 5 in the second decimal rounding up.
std::string FormatRating(Quantity rating, char decimal_separator) {
  // A multiple of 0.25 has a whole number of hundredths, so this rounding is exact.
  const long long hundredths = static_cast<long long>(rating * 100);
  const long long tenths = (hundredths + 5) / 10;
  std::string text = std::to_string(tenths / 10);
  text += decimal_separator;
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

}  // namespace

void FuseRating(Console& console) {
  std::string voltage_line;
  std::string amps_line;
  const Quantity voltage = ReadQuantity(console, "Enter Voltage", voltage_line);
  const Quantity amps = ReadQuantity(console, "Enter Amps", amps_line);

  // The requirement divides by the voltage; with none it has no value at all.
  if (voltage == 0) {
    console.WriteLine("No fuse rating without a voltage");
    return;
  }
  const Quantity power = voltage * amps;
  const Quantity required = (power / voltage) * kMargin;

  // Every rating is visited; the last one above the requirement, the smallest, wins.
  std::size_t chosen = 0;  // 1-based; 0 is none
  for (std::size_t i = 0; i < FuseRatings.size(); ++i) {
    if (required < FuseRatings[i]) chosen = i + 1;
  }
  if (chosen == 0) {
    console.WriteLine("Fuse not found");
    return;
  }
  const std::string rating =
      FormatRating(FuseRatings[chosen - 1], console.numbers().decimal_separator);
  console.WriteLine("Fuse Rating: " + rating + "A");
  if (!console.shows_figures()) return;
  console.Show(CircuitFigure{
      "fuse", ValuesToShow(console, {TypedValue(console, "Voltage", voltage_line, false, "V"),
                                     TypedValue(console, "Amps", amps_line, amps == 0, "A"),
                                     ComputedValue(console, "Fuse Rating", rating, "A")})});
}
