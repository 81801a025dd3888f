#include "quantity/show_quantity.h"

#include "quantity/number_format.h"

int DisplayPrefixExponent(Quantity value) {
  int k = -12;
  for (int e = -9; e <= 12; e += 3) {
    if (!(value < PowerOfTen(e))) k = e;
  }
  return k;
}

char DisplayPrefixLetter(int k) {
  for (const Prefix& prefix : kPrefixes) {
    if (prefix.exponent == k) return prefix.letter;
  }
  return ' ';
}

void ShowQuantity(Console& console, std::string_view label, Quantity value) {
  const int k = DisplayPrefixExponent(value);
  const Quantity scaled = value / PowerOfTen(k);
  char text[kMaxNumberText + 3];
  text[0] = ':';
  size_t length = 1;
  if (IsFinite(value) && !IsFinite(scaled)) {
    // Only the scaling overflowed: scale the decimal digits instead, so a finite value never
    // shows as infinite.
    DecimalDigits number = SignificantDigits(Abs(value));
    number.exponent -= k;
    length += FormatThreeDecimals(SignBit(value), number, console.numbers(), text + 1);
  } else {
    length += FormatThreeDecimals(scaled, console.numbers(), text + 1);
  }
  // An overflowed result has no scale: INF, -INF or NAN stand alone, without a prefix letter.
  if (IsFinite(value)) text[length++] = DisplayPrefixLetter(k);
  text[length++] = '\n';
  console.Write(label);
  console.Write(std::string_view(text, length));
}
