#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/calculators.h"
#include "calculators/code_staircase.h"
#include "quantity/figure_values.h"
#include "quantity/parse_integer.h"
#include "quantity/read_number.h"
#include "quantity/read_quantity.h"
#include "quantity/safe_divide.h"
#include "quantity/show_quantity.h"

namespace {

/// The whole number read, or nothing when the line is none; the line stays in `line`.
std::optional<std::int32_t> ReadInteger(Console& console, std::string_view prompt,
                                        std::string& line) {
  console.ReadLine(prompt, line, ReadKind::kInteger);
  std::int32_t value = 0;
  if (!ParseInteger(line, value)) return std::nullopt;
  return value;
}

/// Shows the converter's figure where a view shows figures: its values, and the staircase of its
/// codes around the answer where there is one (a positive reference, a bit at least, and the code
/// and voltage, the last two values, answered).
void ShowCodes(Console& console, std::vector<FigureValue> values, Quantity reference,
               Quantity full_scale, std::int32_t code, Quantity voltage) {
  if (!console.shows_figures()) return;
  CircuitFigure figure{"adc", std::move(values)};
  if (reference > 0 && full_scale >= 1 && HoldsAnAnswer(figure.values)) {
    const FigureValue& code_value = figure.values[2];
    const FigureValue& voltage_value = figure.values[3];
    std::optional<PlotFigure> plot =
        CodeStaircase(reference / full_scale, full_scale, code,
                      {voltage, static_cast<Quantity>(code), voltage_value.text, code_value.text},
                      console.numbers());
    if (plot) figure.drawing = std::move(*plot);
  }
  console.Show(figure);
}

}  // namespace

void AdcConverter(Console& console) {
  std::string reference_line;
  std::string bits_line;
  std::string code_line;
  std::string voltage_line;
  const Quantity reference = ReadQuantity(console, "Voltage Referemce", reference_line);
  const std::optional<std::int32_t> bits_read =
      ReadInteger(console, "Enter Number Of Bits:", bits_line);
  const std::int32_t bits = bits_read.value_or(0);
  console.WriteLine("Leave One answer blank");
  const std::int32_t code = ReadInteger(console, "Enter Analog Value:", code_line).value_or(-1);

  // The voltage is asked for only without a code; a plain number, -1 when it does not convert.
  const std::optional<Quantity> voltage_read =
      code < 0 ? ReadNumber(console, "Enter Voltage:", voltage_line, ReadKind::kNumber)
               : std::nullopt;
  const Quantity voltage = code < 0 ? voltage_read.value_or(-1) : -1;

  // 2^n - 1 is exact up to 64 bits; from 16384 bits on 2^n is beyond the 80-bit range. A negative
  // bit count is used as typed, like every other input, and gives a fraction for 2^n.
  const Quantity full_scale = ScaleByPowerOfTwo(1, bits) - 1;
  if (!IsFinite(full_scale)) {
    console.WriteLine("Number of bits out of range");
    return;
  }

  std::vector<FigureValue> values = ValuesToShow(
      console, {TypedValue(console, "Voltage Referemce", reference_line, reference == 0, "V"),
                TypedValue(console, "Number Of Bits", bits_line, !bits_read, "")});
  bool failed = false;
  if (code >= 0) {
    const Quantity value =
        SafeDivide(console, reference, full_scale, failed) * static_cast<Quantity>(code);
    AddValue(console, values, TypedValue(console, "Analog Value", code_line, false, ""));
    AddValue(console, values, ShowValue(console, "Voltage Out", "Voltage", value, "V", failed));
    ShowCodes(console, std::move(values), reference, full_scale, code, value);
    return;
  }
  const Quantity exact_code = SafeDivide(console, full_scale, reference, failed) * voltage;
  // The code is a 32-bit value like the typed one; this comparison also rejects NaN.
  if (!(exact_code > -2147483649LL && exact_code < 2147483648LL)) {
    console.WriteLine("Analog value out of range");
    return;
  }
  const std::string code_text = std::to_string(static_cast<std::int32_t>(exact_code));
  console.WriteLine("Analog Value: " + code_text);
  AddValue(console, values, ComputedValue(console, "Analog Value", code_text, "", failed));
  AddValue(console, values, TypedValue(console, "Voltage", voltage_line, !voltage_read, "V"));
  ShowCodes(console, std::move(values), reference, full_scale,
            static_cast<std::int32_t>(exact_code), voltage);
}
