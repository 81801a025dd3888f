#pragma once
// What Tarvex takes from its compilers beyond standard C++, in one place. g++, clang and MinGW
// (GCC) have all of it on every target Tarvex supports, wasm32 included; another compiler (MSVC)
// gets a 128-bit integer in two halves and the standard bit cast (TARVEX_TWO_HALVES forces them).

#include <cstdint>

#include "two_halves.h"

#if defined(__SIZEOF_INT128__) && !defined(TARVEX_TWO_HALVES)
/// A 128-bit unsigned integer: the exact product of a 64-bit significand and a power of ten.
using UInt128 = unsigned __int128;

/// std::bit_cast, which the C++ library of emscripten 3.1.6 lacks; its compiler has the builtin.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}
#else
#include <bit>

/// A 128-bit unsigned integer in two halves, where the compiler has none.
using UInt128 = TwoHalves;

template <typename To, typename From>
constexpr To BitCast(const From& from) {
  return std::bit_cast<To>(from);
}
#endif

/// The full product of two 64-bit integers. x86-64 and ARM64 multiply to 128 bits in one or two
/// instructions; wasm32 has no such instruction, and its compiler would call a library routine
/// for a product of 128-bit integers, so there it is four 32-bit products inline, unless the
/// build is for size (the web page's program), which keeps the shorter call.
constexpr UInt128 WideProduct(uint64_t a, uint64_t b) {
#if defined(__wasm__) && !defined(__OPTIMIZE_SIZE__)
  const TwoHalves product = ProductOfHalves(a, b);
  return static_cast<UInt128>(product.high) << 64 | product.low;
#else
  return static_cast<UInt128>(a) * b;
#endif
}
