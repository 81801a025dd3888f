#include "console/shortest_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

/// The C library's answer: "%.*g" with one digit more until strtod reads the same double back.
std::string ByPrintf(double value) {
  char text[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

TEST(ShortestDouble, WritesWhatPrintfWritesWithTheFewestDigitsThatReadBack) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows C runtime's printf and strtod do not round every double correctly";
#endif
  // Halfway cases, carries into a new first digit, the ends of fixed notation, the extremes.
  std::vector<double> values = {0.0, -0.0, 1, -1, 0.1, 0.5, 1.1, 9.5, 99.96, 100, 0.0001, 0.00001};
  values.insert(values.end(), {1e15, 1e16, 1e17, 123456789012345678.0, 0.000123, 0.076246});
  values.insert(values.end(), {-2.5e-12, 1.386294e15, 0.1 + 0.2, 1e23, 9007199254740993.0});
  values.insert(values.end(), {5e-324, -5e-324, 1e-310, DBL_MIN, DBL_MIN * (1 - DBL_EPSILON)});
  values.insert(values.end(), {DBL_MAX, -DBL_MAX, DBL_EPSILON, 9.999999999999999e22});
  // Powers of two, whose gap below is half their gap above, and powers of ten.
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  for (int e = -323; e <= 308; ++e) values.push_back(std::pow(10.0, e));
  // Doubles of every magnitude, and short decimals such as the figures' times.
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) values.push_back(any);
    values.push_back(static_cast<double>(random() % 1000000) * std::pow(10.0, i % 30 - 20));
  }
  for (const double value : values) {
    ASSERT_EQ(ShortestDoubleText(value), ByPrintf(value)) << std::hexfloat << value;
  }
}

}  // namespace
