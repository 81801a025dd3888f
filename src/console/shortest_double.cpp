#include "console/shortest_double.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

/// A non-negative integer in 32-bit limbs, least significant first: room for a double's
/// significand times the powers of two and ten the digits need (below 2^1150).
class BigNumber {
 public:
  explicit BigNumber(uint64_t value) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
    size_ = limbs_[1] != 0 ? 2 : 1;
  }

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (size_t i = 0; i < size_; ++i) {
      const uint64_t product = uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) Append(static_cast<uint32_t>(carry));
  }
  void MultiplyByPowerOfTwo(int exponent) {
    for (; exponent >= 31; exponent -= 31) MultiplyBy(uint32_t{1} << 31);
    MultiplyBy(uint32_t{1} << exponent);
  }
  void MultiplyByPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplyBy(1000000000);
    for (; exponent > 0; --exponent) MultiplyBy(10);
  }

  void Add(const BigNumber& other) {
    uint64_t carry = 0;
    for (size_t i = 0; i < size_ || i < other.size_; ++i) {
      if (i == size_) Append(0);
      const uint64_t sum = uint64_t{limbs_[i]} + (i < other.size_ ? other.limbs_[i] : 0) + carry;
      limbs_[i] = static_cast<uint32_t>(sum);
      carry = sum >> 32;
    }
    if (carry != 0) Append(static_cast<uint32_t>(carry));
  }
  /// `other` must not be larger.
  void Subtract(const BigNumber& other) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < size_; ++i) {
      const uint64_t take = (i < other.size_ ? other.limbs_[i] : 0) + borrow;
      borrow = limbs_[i] < take ? 1 : 0;
      limbs_[i] = static_cast<uint32_t>((uint64_t{limbs_[i]} | borrow << 32) - take);
    }
    assert(borrow == 0);
    while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
  }

  /// Below zero, zero or above zero as `a` is less than, equal to or greater than `b`.
  friend int Compare(const BigNumber& a, const BigNumber& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (size_t i = a.size_; i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Append(uint32_t limb) {
    assert(size_ < limbs_.size());
    limbs_[size_++] = limb;
  }

  std::array<uint32_t, 40> limbs_{};
  size_t size_;
};

/// Whether `distance` from the value stays inside the half gap to its neighbour on that side,
/// `half_gap`; on its edge a decimal reads back as the value with an even significand.
bool ReadsBack(const BigNumber& distance, const BigNumber& half_gap, bool even) {
  const int order = Compare(distance, half_gap);
  return order < 0 || (order == 0 && even);
}

/// Appends the digits after a decimal point, without the point when trailing zeros are all.
void AppendFraction(std::string& text, std::string fraction) {
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (fraction.empty()) return;
  text += '.';
  text += fraction;
}

/// What "%.*g" makes of `precision` significant digits whose first has the decimal exponent
/// `exponent`: fixed notation from 10^-4 to below 10^precision, else an exponent of two digits
/// or more; trailing zeros after the point dropped.
void AppendGLayout(std::string& text, const std::string& digits, int exponent) {
  const int precision = static_cast<int>(digits.size());
  if (exponent >= -4 && exponent < precision) {
    if (exponent < 0) {
      text += '0';
      AppendFraction(text, std::string(static_cast<size_t>(-exponent - 1), '0') + digits);
    } else {
      const auto whole = static_cast<size_t>(exponent + 1);
      text.append(digits, 0, whole);
      AppendFraction(text, digits.substr(whole));
    }
    return;
  }
  text += digits[0];
  AppendFraction(text, digits.substr(1));
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
}

}  // namespace

std::string ShortestDoubleText(double value) {
  assert(std::isfinite(value));
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string text = bits >> 63 != 0 ? "-" : "";
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0 && fraction == 0) return text + "0";
  // |value| = significand x 2^exponent.
  const uint64_t significand = biased == 0 ? fraction : fraction | uint64_t{1} << 52;
  const int exponent = biased == 0 ? -1074 : biased - 1075;
  const bool even = (significand & 1) == 0;
  // Below a power of two the gap to the next double down is half the gap up.
  const bool narrow_below = fraction == 0 && biased > 1;

  // |value| = rest / scale, and the half gaps to its neighbours are above / scale and
  // below / scale, all scaled to integers (Steele and White's free-format digits).
  BigNumber rest(significand << (narrow_below ? 2 : 1));
  BigNumber scale(narrow_below ? 4 : 2);
  BigNumber above(narrow_below ? 2 : 1);
  BigNumber below(1);
  if (exponent >= 0) {
    rest.MultiplyByPowerOfTwo(exponent);
    above.MultiplyByPowerOfTwo(exponent);
    below.MultiplyByPowerOfTwo(exponent);
  } else {
    scale.MultiplyByPowerOfTwo(-exponent);
  }
  // The decimal exponent of the first digit: this guess or one more, from the binary exponent.
  const int top_bit = exponent + 63 - std::countl_zero(significand);
  int decimal_exponent = static_cast<int>(std::floor(top_bit * 0.30102999566398120));
  if (decimal_exponent >= 0) {
    scale.MultiplyByPowerOfTen(decimal_exponent);
  } else {
    rest.MultiplyByPowerOfTen(-decimal_exponent);
    above.MultiplyByPowerOfTen(-decimal_exponent);
    below.MultiplyByPowerOfTen(-decimal_exponent);
  }
  BigNumber ten_scales = scale;
  ten_scales.MultiplyBy(10);
  if (Compare(rest, ten_scales) >= 0) {
    scale = ten_scales;
    ++decimal_exponent;
  }

  // Each pass takes one more digit; the first count whose correctly rounded digits read back is
  // the one "%.*g" with strtod would find. Seventeen always do.
  std::string digits;
  for (;;) {
    int digit = 0;
    while (Compare(rest, scale) >= 0) {
      rest.Subtract(scale);
      ++digit;
    }
    digits += static_cast<char>('0' + digit);
    // The digits so far stand for digits x unit, the value being (digits + rest / scale) x unit.
    BigNumber twice = rest;
    twice.Add(rest);
    const int half = Compare(twice, scale);
    const bool up = half > 0 || (half == 0 && digit % 2 != 0);
    BigNumber gap_up = scale;
    gap_up.Subtract(rest);
    const bool done = up ? ReadsBack(gap_up, above, even) : ReadsBack(rest, below, even);
    if (done || digits.size() == 17) {
      if (up) {
        // 0.0996 to two digits is 0.10: a carry past the first digit adds one to the exponent.
        size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
        if (at == 0) {
          digits.insert(digits.begin(), '1');
          digits.pop_back();
          ++decimal_exponent;
        } else {
          ++digits[at - 1];
        }
      }
      AppendGLayout(text, digits, decimal_exponent);
      return text;
    }
    rest.MultiplyBy(10);
    above.MultiplyBy(10);
    below.MultiplyBy(10);
  }
}
