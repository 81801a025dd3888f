#include "two_halves.h"

#include <gtest/gtest.h>

#include <random>

#if defined(__SIZEOF_INT128__)
namespace {

using Wide = unsigned __int128;

Wide AsWide(TwoHalves x) { return static_cast<Wide>(x.high) << 64 | x.low; }
TwoHalves AsHalves(Wide x) { return {static_cast<uint64_t>(x >> 64), static_cast<uint64_t>(x)}; }

// Where the compiler has a 128-bit integer, the two halves must compute what it computes.
TEST(TwoHalves, ComputesAsTheCompilersOwn128BitInteger) {
  std::mt19937_64 random(1218);
  const auto operand = [&]() -> Wide {
    // Short and long values, so that carries, borrows and quotients of every size occur.
    const Wide value = static_cast<Wide>(random()) << 64 | random();
    return value >> (random() % 128);
  };
  for (int i = 0; i < 100000; ++i) {
    const Wide a = operand();
    const Wide b = operand() | 1;
    const int shift = static_cast<int>(random() % 128);
    const TwoHalves x = AsHalves(a);
    const TwoHalves y = AsHalves(b);
    ASSERT_TRUE(AsWide(x + y) == a + b && AsWide(x - y) == a - b && AsWide(x * y) == a * b);
    ASSERT_TRUE(AsWide(x / y) == a / b && AsWide(x % y) == a % b);
    ASSERT_TRUE(AsWide(x << shift) == a << shift && AsWide(x >> shift) == a >> shift);
    ASSERT_TRUE(AsWide(x & y) == (a & b) && AsWide(x | y) == (a | b) && AsWide(~x) == ~a);
    ASSERT_TRUE((x < y) == (a < b) && (x == y) == (a == b) && (x >= y) == (a >= b));
    ASSERT_EQ(static_cast<uint64_t>(x), static_cast<uint64_t>(a));
  }
}

}  // namespace
#endif
