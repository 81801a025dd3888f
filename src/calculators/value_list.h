#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "quantity/quantity.h"
#include "quantity/read_quantity.h"

/// The prompt label of the n-th value of a list: "Value#1", "Value#2", ...
inline std::string ValueLabel(std::int32_t n) { return "Value#" + std::to_string(n); }

/// n + 1 on a 32-bit counter, wrapping instead of overflowing after 2^31 - 1 values.
inline std::int32_t NextValueNumber(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}

/// Asks for Value#1, Value#2, ... after "Enter a blank value when done", until a blank answer
/// (0). Each value goes to `take` with its label and the line typed; the number goes on only when
/// take accepts the value (returns true), so a refused value is asked for again under the same
/// label.
template <typename Take>
void ReadValueList(Console& console, Take take) {
  console.WriteLine("Enter a blank value when done");
  std::int32_t n = 1;
  std::string line;
  for (;;) {
    const std::string label = ValueLabel(n);
    const Quantity value = ReadQuantity(console, label, line);
    if (value == 0) return;
    if (take(value, label, line)) n = NextValueNumber(n);
  }
}
