#include "quantity/show_quantity.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "quantity/format_clock.h"
#include "quantity/number_format.h"
#include "quantity/read_quantity.h"

namespace {

std::string Shown(Quantity value, NumberSettings numbers = {}) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out, numbers);
  ShowQuantity(console, "X", value);
  return out.str();
}

Quantity Read(const std::string& text) {
  std::istringstream in(text + "\n");
  std::ostringstream out;
  Console console(in, out);
  Quantity value = -1;
  ReadQuantity(console, "Q", value);
  return value;
}

TEST(ShowQuantity, WritesEveryRowOfTheDisplayTable) {
  const struct {
    Quantity value;
    const char* expected;
  } cases[] = {
      {600, "X:600.000 \n"},
      {0.24L, "X:240.000m\n"},
      {4700, "X:4.700k\n"},
      {1000, "X:1.000k\n"},
      {Read("2.2u"), "X:2.200u\n"},
      {Read("1n"), "X:1.000n\n"},
      {0.0005L, "X:500.000u\n"},
      {999.9996L, "X:1,000.000 \n"},
      {0.0009999999L, "X:1,000.000u\n"},
      {5e-13L, "X:.500p\n"},
      {4e-16L, "X:.000p\n"},
      {0, "X:.000p\n"},
      {-0.0L, "X:.000p\n"},
      {-5, "X:-5,000,000,000,000.000p\n"},
      {-0.001L, "X:-1,000,000,000.000p\n"},
      {-999999, "X:-999,999,000,000,000,000.000p\n"},
      {-1e6L, "X:-1E18p\n"},
      {-1.5e6L, "X:-1.5E18p\n"},
      {1e15L, "X:1,000.000T\n"},
      {1.0005L, "X:1.001 \n"},
      {2.0005L, "X:2.001 \n"},
      {Read("1m"), "X:1.000m\n"},
      {Read("1u"), "X:1.000u\n"},
      {Read("1k"), "X:1.000k\n"},
      {Read("1M"), "X:1.000M\n"},
      {Read("1G"), "X:1.000G\n"},
      {Read("1T"), "X:1.000T\n"},
      {1.23456789012345678e33L, "X:1.23456789012346E21T\n"},
      {-4e-16L, "X:.000p\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Shown(c.value), c.expected);
  }
}

}  // namespace
