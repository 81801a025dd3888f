#pragma once
// What Tarvex takes from its compilers beyond standard C++, in one place. g++, clang and MinGW
// (GCC) have all of it on the 64-bit targets Tarvex supports; another compiler (MSVC) needs its
// own line for each item here.

#if defined(__SIZEOF_INT128__)
/// A 128-bit unsigned integer: the exact product of a 64-bit significand and a power of ten.
using UInt128 = unsigned __int128;

/// std::bit_cast, which the C++ library of emscripten 3.1.6 lacks; its compiler has the builtin.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}
#else
#error "Tarvex needs a 128-bit unsigned integer and a bit cast: add them for this compiler here"
#endif
