#pragma once
// Numbers as the formats write them.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace litscan::review {

// Room enough for any std::uint64_t in decimal.
inline constexpr std::size_t decimal_room = 20;

// Writes n in decimal at digits, which has decimal_room bytes; returns the end.
inline char* write_decimal(char* digits, std::uint64_t n) {
  return std::to_chars(digits, digits + decimal_room, n).ptr;
}

// Writes piece at at; returns its end. For lines put together on the stack and
// appended at once: an append costs more than the copy of a short piece.
inline char* write_piece(char* at, std::string_view piece) {
  std::memcpy(at, piece.data(), piece.size());
  return at + piece.size();
}

// Appends n in decimal.
inline void append_decimal(std::string& out, std::uint64_t n) {
  char digits[decimal_room];
  // By pointer and size: append(first, last) goes through replace(), several times
  // the cost.
  out.append(digits, static_cast<std::size_t>(write_decimal(digits, n) - digits));
}

// Appends n as 16 lowercase hexadecimal digits, leading zeros kept.
inline void append_hex16(std::string& out, std::uint64_t n) {
  constexpr char hex[] = "0123456789abcdef";
  char digits[16];
  for (int i = 15; i >= 0; --i, n >>= 4) digits[i] = hex[n & 0xF];
  out.append(digits, sizeof digits);
}

}  // namespace litscan::review
