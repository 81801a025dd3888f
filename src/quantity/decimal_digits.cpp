#include "quantity/decimal_digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace {

constexpr uint64_t kPowersOfTen[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};
constexpr uint64_t kLowest = kPowersOfTen[DecimalDigits::kCount - 1];
constexpr uint64_t kBeyond = kPowersOfTen[DecimalDigits::kCount];

void WriteDigits(uint64_t n, DecimalDigits& out) {
  for (int i = DecimalDigits::kCount; i-- > 0;) {
    out.digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

/// glibc prints a long double exactly and rounds to nearest at the last digit asked for.
DecimalDigits DigitsByPrintf(Quantity magnitude) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*Le", DecimalDigits::kCount - 1, magnitude);
  DecimalDigits result{};
  int count = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits[count++] = *p;
  }
  result.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
  return result;
}

/// The same digits by exact integer arithmetic, for magnitudes of about 10^-2 to 10^18 (every
/// scaled result of a calculation lands there). False outside that range.
bool DigitsByIntegers(Quantity magnitude, DecimalDigits& out) {
  // The x87 format: a 64-bit significand with its integer bit, then sign and a biased exponent.
  unsigned char bytes[sizeof(Quantity)];
  std::memcpy(bytes, &magnitude, sizeof bytes);
  uint64_t significand;
  std::memcpy(&significand, bytes, sizeof significand);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  if (biased == 0 || (significand >> 63) == 0) return false;  // zero, subnormal
  const int shift = 16383 + 63 - biased;                      // magnitude = significand / 2^shift
  if (shift < 0 || shift > 127) return false;

  // A first guess at the decimal exponent from the binary one; corrected below.
  int exponent = static_cast<int>(std::floor((63 - shift) * 0.30102999566398120));
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = DecimalDigits::kCount - 1 - exponent;
    if (scale < 0 || scale > 19) return false;
    const UInt128 product = static_cast<UInt128>(significand) * kPowersOfTen[scale];
    uint64_t whole;
    UInt128 rest = 0;
    UInt128 half = 0;
    if (shift == 0) {
      if (product >> 64 != 0) return false;
      whole = static_cast<uint64_t>(product);
    } else {
      const UInt128 whole_wide = product >> shift;
      if (whole_wide >> 64 != 0) return false;
      whole = static_cast<uint64_t>(whole_wide);
      rest = product & ((static_cast<UInt128>(1) << shift) - 1);
      half = static_cast<UInt128>(1) << (shift - 1);
    }
    if (whole >= kBeyond) {
      ++exponent;
      continue;
    }
    if (whole < kLowest) {
      --exponent;
      continue;
    }
    if (rest > half || (rest == half && half != 0 && (whole & 1) != 0)) ++whole;
    if (whole == kBeyond) {
      whole = kLowest;
      ++exponent;
    }
    WriteDigits(whole, out);
    out.exponent = exponent;
    return true;
  }
  return false;
}

}  // namespace

DecimalDigits SignificantDigits(Quantity magnitude) {
  DecimalDigits result;
  if (magnitude == 0) {
    std::memset(result.digits, '0', sizeof result.digits);
    result.exponent = 0;
    return result;
  }
  if (DigitsByIntegers(magnitude, result)) return result;
  return DigitsByPrintf(magnitude);
}
