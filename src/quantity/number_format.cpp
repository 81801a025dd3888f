#include "quantity/number_format.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

#include "quantity/decimal_digits.h"

namespace {

constexpr int kGeneralDigits = 15;

/// A small appender over a fixed buffer of kMaxNumberText bytes.
struct TextOut {
  char* begin;
  char* end;
  // Nothing checks the room left. The longest grouped text has a sign, 18 integer digits, 5
  // thousands separators, the decimal separator and 3 decimals: 28 characters.
  void Put(char c) { *end++ = c; }
  void Put(const char* text) {
    while (*text != '\0') *end++ = *text++;
  }
  void Put(const char* text, size_t count) {
    std::memcpy(end, text, count);
    end += count;
  }
  size_t size() const { return static_cast<size_t>(end - begin); }
};

/// Adds one unit in the last place of digits[0..count); returns true when it carries out of the
/// first digit, leaving 1 followed by zeros in one more place.
bool IncrementDigits(char* digits, size_t count) {
  for (size_t i = count; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits[0] = '1';
  // Writes one place past the count, so the array needs that spare place: 999 becomes 1000.
  digits[count] = '0';
  return true;
}

/// The digits rounded half away from zero to `keep` (< 18) significant digits.
DecimalDigits RoundDigitsAt(DecimalDigits number, size_t keep) {
  // The deciding digit is read before the memset overwrites it. A carry out of the first digit
  // leaves 1 and zeros, so the exponent goes up by one.
  const bool up = number.digits[keep] >= '5';
  std::memset(number.digits + keep, '0', DecimalDigits::kCount - keep);
  if (up && IncrementDigits(number.digits, keep)) ++number.exponent;
  return number;
}

void PutNonFinite(Quantity value, TextOut& out) {
  if (IsNan(value)) {
    out.Put("NAN");
  } else {
    out.Put(value < 0 ? "-INF" : "INF");
  }
}

void PutExponent(int exponent, TextOut& out) {
  out.Put('E');
  if (exponent < 0) {
    out.Put('-');
    exponent = -exponent;
  }
  char reversed[8];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  } while (exponent != 0);
  while (count > 0) out.Put(reversed[--count]);
}

size_t SignificantLength(const DecimalDigits& number, size_t at_most) {
  // Stops at one digit, so a digit is always left to write.
  size_t length = at_most;
  while (length > 1 && number.digits[length - 1] == '0') --length;
  return length;
}

/// d[.ddd]E[-]x from digits already rounded to 15 places.
void PutScientific(bool negative, const DecimalDigits& number, const NumberSettings& numbers,
                   TextOut& out) {
  const size_t length = SignificantLength(number, kGeneralDigits);
  if (negative) out.Put('-');
  out.Put(number.digits[0]);
  if (length > 1) {
    out.Put(numbers.decimal_separator);
    out.Put(number.digits + 1, length - 1);
  }
  PutExponent(number.exponent, out);
}

/// 10^0 to 10^18.
constexpr struct PowersOfTen {
  uint64_t of[DecimalDigits::kCount + 1];
  constexpr PowersOfTen() : of() {
    of[0] = 1;
    for (int k = 1; k <= DecimalDigits::kCount; ++k) of[k] = of[k - 1] * 10;
  }
} kPowersOfTen;

/// The value x 1000 rounded half away from zero at its 18 digits, as the decimal digits of a
/// whole number, put at the end of `room`: a number below 10^14 only.
std::string_view ThousandthsOf(DecimalInteger number, char (&room)[DecimalDigits::kCount]) {
  // The digits kept are those before the third decimal's next one.
  const int keep = number.exponent + 4;
  assert(keep < DecimalDigits::kCount);
  uint64_t thousandths = 0;
  if (keep == 0) {
    thousandths = number.digits >= 5 * kPowersOfTen.of[DecimalDigits::kCount - 1] ? 1 : 0;
  } else if (keep > 0) {
    const uint64_t unit = kPowersOfTen.of[DecimalDigits::kCount - keep];
    thousandths = number.digits / unit + (number.digits % unit >= unit / 2 ? 1 : 0);
  }
  char* first = std::end(room);
  for (; thousandths >= 10; thousandths /= 100) {
    first -= 2;
    std::memcpy(first, kDigitPairs.of(thousandths % 100), 2);
  }
  if (thousandths != 0) *--first = static_cast<char>('0' + thousandths);
  return std::string_view(first, static_cast<size_t>(std::end(room) - first));
}

/// "#,###.000" from the value x 1000 as a whole number's decimal digits (leading zeros allowed).
void PutThousandths(bool negative, std::string_view thousandths, const NumberSettings& numbers,
                    TextOut& out) {
  while (!thousandths.empty() && thousandths.front() == '0') thousandths.remove_prefix(1);
  if (negative && !thousandths.empty()) out.Put('-');
  // The integer part in groups of three from the right: the first holds what is left over.
  const size_t integer_count = thousandths.size() > 3 ? thousandths.size() - 3 : 0;
  size_t group_end = integer_count % 3 == 0 ? 3 : integer_count % 3;
  for (size_t i = 0; i < integer_count; group_end += 3) {
    if (i > 0 && numbers.thousands_separator != '\0') out.Put(numbers.thousands_separator);
    for (; i < group_end; ++i) out.Put(thousandths[i]);
  }
  out.Put(numbers.decimal_separator);
  // Three decimals, led by zeros below one hundredth.
  if (thousandths.size() >= 3) {
    out.Put(thousandths.data() + integer_count, 3);
  } else {
    for (size_t i = thousandths.size(); i < 3; ++i) out.Put('0');
    for (const char digit : thousandths) out.Put(digit);
  }
}

}  // namespace

size_t FormatThreeDecimals(Quantity value, const NumberSettings& numbers, char* buffer) {
  TextOut out{buffer, buffer};
  if (!IsFinite(value)) {
    PutNonFinite(value, out);
    return out.size();
  }
  // Below 10^14 the thousandths fit one integer, and so does the rounding at the third decimal,
  // without writing the 18 digits first.
  const std::optional<DecimalInteger> number = SignificantInteger(Abs(value));
  if (!number || number->exponent + 4 >= DecimalDigits::kCount) {
    return FormatThreeDecimals(SignBit(value), SignificantDigits(Abs(value)), numbers, buffer);
  }
  char room[DecimalDigits::kCount];
  PutThousandths(SignBit(value), ThousandthsOf(*number, room), numbers, out);
  return out.size();
}

size_t FormatThreeDecimals(bool negative, const DecimalDigits& number,
                           const NumberSettings& numbers, char* buffer) {
  TextOut out{buffer, buffer};

  // thousandths[0..count): the value x 1000 rounded to a whole number, as decimal digits.
  char thousandths[DecimalDigits::kCount + 8];
  size_t count = 0;
  const int keep = number.exponent + 4;
  if (keep <= 0) {
    thousandths[count++] = keep == 0 && number.digits[0] >= '5' ? '1' : '0';
  } else if (keep >= DecimalDigits::kCount) {
    // Eighteen digits and then zeros; a longer integer part is written in scientific form.
    if (keep > DecimalDigits::kCount + 3) {
      PutScientific(negative, RoundDigitsAt(number, kGeneralDigits), numbers, out);
      return out.size();
    }
    std::memcpy(thousandths, number.digits, DecimalDigits::kCount);
    count = static_cast<size_t>(keep);
    std::memset(thousandths + DecimalDigits::kCount, '0', count - DecimalDigits::kCount);
  } else {
    count = static_cast<size_t>(keep);
    std::memcpy(thousandths, number.digits, count);
    if (number.digits[count] >= '5' && IncrementDigits(thousandths, count)) ++count;
  }
  PutThousandths(negative, std::string_view(thousandths, count), numbers, out);
  return out.size();
}

std::string FormatGeneral(Quantity value, const NumberSettings& numbers) {
  char buffer[kMaxNumberText];
  TextOut out{buffer, buffer};
  if (!IsFinite(value)) {
    PutNonFinite(value, out);
  } else if (value == 0) {
    out.Put('0');
  } else {
    const bool negative = value < 0;
    // Rounding comes before the choice of notation because a carry can change the exponent:
    // 999999999999999.9 becomes 1E15.
    const DecimalDigits number = RoundDigitsAt(SignificantDigits(Abs(value)), kGeneralDigits);
    if (number.exponent < -5 || number.exponent >= kGeneralDigits) {
      PutScientific(negative, number, numbers, out);
    } else {
      const size_t length = SignificantLength(number, kGeneralDigits);
      if (negative) out.Put('-');
      if (number.exponent < 0) {
        out.Put('0');
        out.Put(numbers.decimal_separator);
        // One zero fewer than the exponent's size, so exponent -3 gives 0.001.
        for (int i = -1; i > number.exponent; --i) out.Put('0');
        out.Put(number.digits, length);
      } else {
        const size_t integer_count = static_cast<size_t>(number.exponent) + 1;
        out.Put(number.digits, std::min(length, integer_count));
        // Puts back trailing zeros that belong to the integer part: 1200 has the digits 12 and
        // needs two more places.
        for (size_t i = length; i < integer_count; ++i) out.Put('0');
        if (length > integer_count) {
          out.Put(numbers.decimal_separator);
          out.Put(number.digits + integer_count, length - integer_count);
        }
      }
    }
  }
  return std::string(buffer, out.size());
}
