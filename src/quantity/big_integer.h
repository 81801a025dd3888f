#pragma once

#include <cstdint>

#include "platform.h"

/// A non-negative integer of up to 40,960 bits, on the stack: what the exact decimal conversions
/// need for every 80-bit value and every decimal text (the longest halfway case has 11,515
/// significant digits). Little-endian 32-bit limbs, so that it needs no wider product than 64 bits.
class BigInteger {
 public:
  static constexpr int kCapacity = 1280;

  explicit BigInteger(uint64_t value = 0);

  /// this x factor + addend.
  void MultiplyAdd(uint32_t factor, uint32_t addend);
  /// this x 5^exponent.
  void MultiplyByPowerOfFive(int exponent);
  void ShiftLeft(int bits);
  /// this - other x factor, which must not be negative.
  void SubtractMultiple(const BigInteger& other, uint64_t factor);

  bool IsZero() const { return size_ == 0; }
  int BitLength() const;
  /// The 128 bits from bit `from` up.
  UInt128 BitsFrom(int from) const;
  /// Whether a bit below `bit` is set.
  bool AnyBitBelow(int bit) const;

  friend int Compare(const BigInteger& a, const BigInteger& b);

 private:
  void Trim();

  uint32_t limbs_[kCapacity];
  int size_ = 0;
};

/// The quotient of dividend by divisor, which must be below 2^64; the dividend becomes the
/// remainder.
uint64_t DivideInPlace(BigInteger& dividend, const BigInteger& divisor);
