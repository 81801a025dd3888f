#pragma once

#include <cstdint>
#include <string>

/// The prompt label of the n-th value of a list: "Value#1", "Value#2", ...
inline std::string ValueLabel(std::int32_t n) { return "Value#" + std::to_string(n); }

/// n + 1 on a 32-bit counter, wrapping instead of overflowing after 2^31 - 1 values.
inline std::int32_t NextValueNumber(std::int32_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + 1u);
}
