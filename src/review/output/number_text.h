#pragma once
// Numbers as the formats write them.

#include <charconv>
#include <cstdint>
#include <string>

namespace litscan::review {

// Appends n in decimal.
inline void append_decimal(std::string& out, std::uint64_t n) {
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// Appends n as 16 lowercase hexadecimal digits, leading zeros kept.
inline void append_hex16(std::string& out, std::uint64_t n) {
  constexpr char hex[] = "0123456789abcdef";
  char digits[16];
  for (int i = 15; i >= 0; --i, n >>= 4) digits[i] = hex[n & 0xF];
  out.append(digits, sizeof digits);
}

}  // namespace litscan::review
