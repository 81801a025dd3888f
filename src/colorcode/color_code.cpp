#include "colorcode/color_code.h"

#include <string>
#include <vector>

#include "console/utf16.h"
#include "parts/band_colors.h"
#include "quantity/figure_values.h"
#include "quantity/number_format.h"
#include "quantity/show_quantity.h"

static_assert(kColorKeys.size() == kBandColorCount, "one band colour for each key");

namespace {

constexpr char kKeyCharacters[] = "0123456789ABCDEF";

/// The value of a one-digit hexadecimal key, or 12 (no colour) for any other character.
unsigned KeyValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10u;
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10u;
  return 12;
}

void WriteLegend(Console& console) {
  for (size_t key = 0; key < kColorKeys.size(); ++key) {
    console.Write(std::string{kKeyCharacters[key], '='});
    console.WriteColorName(kColorKeys[key].name, static_cast<BandColor>(key));
    console.Write(",");
    // The legend has always gone out entry by entry, a flush after each, and a program reading
    // Tarvex through a pipe may rely on those twelve writes. One write would carry the same
    // bytes, so no transcript test would notice the change: this line keeps it.
    console.Flush();
  }
  console.WriteLine("");
}

/// Writes why the code does not decode; a picture of an earlier code no longer holds.
void Refuse(Console& console, const std::string& line) {
  console.WriteLine(line);
  console.Show(NoFigure{});
}

/// The first band that cannot stand as a digit, numbered from 1, or 0 when all can.
size_t MisusedBand(const std::vector<BandMeaning>& digit_bands) {
  for (size_t i = 0; i < digit_bands.size(); ++i) {
    if (digit_bands[i].digit == kNoDigit) return i + 1;
  }
  return 0;
}

}  // namespace

void ResistorColorCode(Console& console) {
  console.WriteLine("Enter its code with the following digit, including tolerance digit");
  WriteLegend(console);

  std::string answer;
  console.ReadLine("Enter 4 or 5 band color code:", answer, ReadKind::kColorCode);
  // Characters count as UTF-16 code units; the answer is not trimmed, so a blank is a band.
  const std::u16string code = ToUtf16(answer);
  if (code.size() != 4 && code.size() != 5) {
    Refuse(console, "No such thing as a " + std::to_string(code.size()) + " band resistor");
    return;
  }

  std::vector<BandMeaning> bands;
  bands.reserve(code.size());
  ResistorFigure figure;
  for (size_t i = 0; i < code.size(); ++i) {
    const unsigned key = KeyValue(code[i]);
    if (key >= kColorKeys.size()) {
      Refuse(console, "Band#" + std::to_string(i + 1) + " is not a valid band");
      return;
    }
    bands.push_back(kColorKeys[key].meaning);
    if (console.shows_figures()) {
      figure.bands.push_back({static_cast<BandColor>(key), std::string(kColorKeys[key].name)});
    }
  }

  // All bands but the last two are digits; then come the multiplier and the tolerance.
  const std::vector<BandMeaning> digit_bands(bands.begin(), bands.end() - 2);
  if (const size_t misused = MisusedBand(digit_bands); misused != 0) {
    Refuse(console, "Misused band " + std::to_string(misused));
    return;
  }
  unsigned digits = 0;
  for (const BandMeaning& band : digit_bands) digits = 10 * digits + band.digit;
  const Quantity resistance = static_cast<Quantity>(digits) * bands[bands.size() - 2].multiplier;
  const Quantity tolerance = bands.back().tolerance;

  figure.resistance = {ShowQuantity(console, "Resistance", resistance), kOhmUnit};
  figure.tolerance = {FormatGeneral(tolerance, console.numbers()), "%"};
  console.WriteLine("Tolerance: " + figure.tolerance.number + "%");
  if (!console.shows_figures()) return;
  console.Show(CircuitFigure{
      "rcode",
      ValuesToShow(console,
                   {TypedValue(console, "Color code", answer, false, ""),
                    ComputedValue(console, "Resistance", figure.resistance.number, kOhmUnit),
                    ComputedValue(console, "Tolerance", figure.tolerance.number, "%")}),
      {},
      figure});
}
