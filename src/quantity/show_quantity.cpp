#include "quantity/show_quantity.h"

#include <cstring>

#include "quantity/number_format.h"

int DisplayPrefixExponent(Quantity value) {
  // The powers grow with e, so the first one from the top that the value reaches is the largest
  // (a NaN reaches every one): results, mostly below mega, need a few comparisons, not eight.
  for (int e = 12; e >= -9; e -= 3) {
    if (!(value < PowerOfTen(e))) return e;
  }
  return -12;
}

char DisplayPrefixLetter(int k) {
  for (const Prefix& prefix : kPrefixes) {
    if (prefix.exponent == k) return prefix.letter;
  }
  return ' ';
}

size_t FormatQuantity(Quantity value, const NumberSettings& numbers, char* out) {
  const int k = DisplayPrefixExponent(value);
  // Without a prefix the value is its own scaled value (the software type's division is dear).
  const Quantity scaled = k == 0 ? value : value / PowerOfTen(k);
  size_t length = 0;
  if (IsFinite(value) && !IsFinite(scaled)) {
    // Only the scaling overflowed: scale the decimal digits instead, so a finite value never
    // shows as infinite.
    DecimalDigits number = SignificantDigits(Abs(value));
    number.exponent -= k;
    length = FormatThreeDecimals(SignBit(value), number, numbers, out);
  } else {
    length = FormatThreeDecimals(scaled, numbers, out);
  }
  // An overflowed result has no scale: INF, -INF or NAN stand alone, without a prefix letter.
  if (IsFinite(value)) out[length++] = DisplayPrefixLetter(k);
  return length;
}

std::string FormatQuantity(Quantity value, const NumberSettings& numbers) {
  char text[kMaxQuantityText];
  return std::string(text, FormatQuantity(value, numbers, text));
}

std::string ShowQuantity(Console& console, std::string_view label, Quantity value) {
  char text[kMaxQuantityText];
  return std::string(text, ShowQuantity(console, label, value, text));
}

size_t ShowQuantity(Console& console, std::string_view label, Quantity value, char* text) {
  const size_t length = FormatQuantity(value, console.numbers(), text);
  // The line goes out in one write where the label fits beside the number, as every label does.
  char line[64 + kMaxQuantityText + 2];
  if (label.size() + length + 2 > sizeof line) {
    console.Write(label);
    console.Write(":");
    console.WriteLine(std::string_view(text, length));
    return length;
  }
  std::memcpy(line, label.data(), label.size());
  line[label.size()] = ':';
  std::memcpy(line + label.size() + 1, text, length);
  line[label.size() + 1 + length] = '\n';
  console.Write(std::string_view(line, label.size() + length + 2));
  return length;
}
