/*
 * Does exact arithmetic on large whole numbers held in a fixed array of 32-bit limbs. Values are
 * built up by MultiplyAdd, scaled by powers of five and two, and divided by repeated
 * SubtractMultiple with quotients estimated from the leading bits. The top limb in use must be
 * nonzero, so zero has size_ 0 and unequal sizes settle a comparison. Limbs from size_ up hold
 * stale or unset data and must be written before they are read.
 */
#include "quantity/big_integer.h"

#include <algorithm>
#include <bit>
#include <cassert>

BigInteger::BigInteger(uint64_t value) {
  limbs_[0] = static_cast<uint32_t>(value);
  limbs_[1] = static_cast<uint32_t>(value >> 32);
  size_ = 2;
  Trim();
}

void BigInteger::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

// A product plus carry is at most (2^32 - 1) x 2^32, so 64 bits hold it. On zero the loop is
// skipped and the addend becomes the first limb. The factor must not be 0, since no Trim follows.
void BigInteger::MultiplyAdd(uint32_t factor, uint32_t addend) {
  uint64_t carry = addend;
  for (int i = 0; i < size_; ++i) {
    const uint64_t product = uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    assert(size_ < kCapacity);
    limbs_[size_++] = static_cast<uint32_t>(carry);
  }
}

void BigInteger::MultiplyByPowerOfFive(int exponent) {
  constexpr uint32_t kLargestPower = 1220703125;  // 5^13, the largest that fits a limb
  for (; exponent >= 13; exponent -= 13) MultiplyAdd(kLargestPower, 0);
  uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  if (rest != 1) MultiplyAdd(rest, 0);
}

void BigInteger::ShiftLeft(int bits) {
  if (size_ == 0 || bits == 0) return;
  const int limbs = bits / 32;
  const int shift = bits % 32;
  assert(size_ + limbs + 1 <= kCapacity);
  // The loop ORs into this limb, which may hold old data. Going from the top down leaves each
  // source limb intact until it is read.
  limbs_[size_ + limbs] = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    const uint64_t wide = uint64_t{limbs_[i]} << shift;
    limbs_[i + limbs + 1] |= static_cast<uint32_t>(wide >> 32);
    limbs_[i + limbs] = static_cast<uint32_t>(wide);
  }
  std::fill(limbs_, limbs_ + limbs, 0u);
  size_ += limbs + 1;
  Trim();
}

void BigInteger::SubtractMultiple(const BigInteger& other, uint64_t factor) {
  // In two passes of a 32-bit factor each, the high one a limb further up.
  for (int half = 0; half < 2; ++half) {
    const uint32_t part = static_cast<uint32_t>(factor >> (32 * half));
    if (part == 0) continue;
    uint64_t carry = 0;   // of the product
    uint64_t borrow = 0;  // of the subtraction
    int i = 0;
    // Runs on past the top of other until carry and borrow are used up.
    for (; i < other.size_ || carry != 0 || borrow != 0; ++i) {
      assert(i + half < size_);
      const uint64_t product = (i < other.size_ ? uint64_t{other.limbs_[i]} * part : 0) + carry;
      carry = product >> 32;
      const uint64_t subtrahend = (product & 0xFFFFFFFF) + borrow;
      const uint64_t minuend = limbs_[i + half];
      borrow = subtrahend > minuend ? 1 : 0;
      limbs_[i + half] = static_cast<uint32_t>(minuend - subtrahend);
    }
  }
  Trim();
}

int BigInteger::BitLength() const {
  if (size_ == 0) return 0;
  return 32 * size_ - std::countl_zero(limbs_[size_ - 1]);
}

UInt128 BigInteger::BitsFrom(int from) const {
  UInt128 bits = 0;
  const int first = from / 32;
  const int shift = from % 32;
  // Five limbs cover 128 bits at any shift.
  for (int i = 0; i < 5 && first + i < size_; ++i) {
    const UInt128 limb = limbs_[first + i];
    const int position = 32 * i - shift;
    if (position >= 128) break;
    bits |= position >= 0 ? limb << position : limb >> -position;
  }
  return bits;
}

bool BigInteger::AnyBitBelow(int bit) const {
  const int whole = std::min(bit / 32, size_);
  for (int i = 0; i < whole; ++i) {
    if (limbs_[i] != 0) return true;
  }
  // For bit 40, limb 0 is tested whole and then the low 8 bits of limb 1.
  return whole < size_ && bit % 32 != 0 && (limbs_[whole] & ((1u << (bit % 32)) - 1)) != 0;
}

int Compare(const BigInteger& a, const BigInteger& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

uint64_t DivideInPlace(BigInteger& dividend, const BigInteger& divisor) {
  // Each estimate from the top bits is at most the true quotient and short of it by a few units
  // in 2^59 of it, so that three rounds and a last subtraction or two finish.
  const int divisor_bits = divisor.BitLength();
  const int from = std::max(divisor_bits - 60, 0);
  // Rounding a shortened divisor up keeps the estimate from exceeding the true quotient, which
  // would make the subtraction negative. A divisor of 60 bits or fewer is used whole: 100 / 7
  // gives 14 at once and leaves 2.
  const uint64_t divisor_top = static_cast<uint64_t>(divisor.BitsFrom(from)) + (from > 0 ? 1 : 0);
  uint64_t quotient = 0;
  while (Compare(dividend, divisor) >= 0) {
    const auto estimate = static_cast<uint64_t>(dividend.BitsFrom(from) / divisor_top);
    // The loop condition guarantees that one more subtraction fits; subtracting an estimate of 0
    // would loop forever.
    if (estimate <= 1) {
      dividend.SubtractMultiple(divisor, 1);
      ++quotient;
    } else {
      dividend.SubtractMultiple(divisor, estimate);
      quotient += estimate;
    }
  }
  return quotient;
}
