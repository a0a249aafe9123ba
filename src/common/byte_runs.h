#pragma once
// Finding runs of ordinary bytes, the hot loop of reading and writing text lines.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace litscan {

// A top bit in each byte of word whose byte is below 20h, or a byte above such a
// byte: subtracting 20h from every byte sets the top bit of a byte that was below
// 20h (or already had it set, which ~word rules out), and its borrow can only
// reach the bytes above it. So the lowest bit set marks the first control byte.
inline std::uint64_t control_byte_marks(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  return (word - ones * 0x20) & ~word & (ones * 0x80);
}

// The length of the run of bytes 20h and above at the start of bytes, at most limit.
inline std::size_t ordinary_run(const char* bytes, std::size_t limit) {
  std::size_t i = 0;
  // Eight bytes are tested at once. On a little-endian machine the first byte is
  // the word's lowest, so the lowest mark finds it; elsewhere the word that holds
  // it is finished byte by byte, as are the last bytes short of a word.
  for (std::uint64_t word; i + 8 <= limit; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    if (const std::uint64_t marks = control_byte_marks(word); marks != 0) {
      if constexpr (std::endian::native == std::endian::little)
        return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
      break;
    }
  }
  while (i < limit && static_cast<unsigned char>(bytes[i]) >= 0x20u) ++i;
  return i;
}

// Eight spaces as one word.
inline constexpr std::uint64_t eight_spaces = 0x2020202020202020u;

// The length of bytes without the run of spaces at its end; 8 bytes are compared at
// a time while they are all spaces.
inline std::size_t length_without_trailing_spaces(const char* bytes, std::size_t length) {
  for (std::uint64_t word; length >= 8; length -= 8) {
    std::memcpy(&word, bytes + length - 8, 8);
    if (word != eight_spaces) break;
  }
  while (length > 0 && bytes[length - 1] == ' ') --length;
  return length;
}

// True when all length bytes are spaces; stops at the first word that is not.
inline bool all_spaces(const char* bytes, std::size_t length) {
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= length; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    if (word != eight_spaces) return false;
  }
  for (; i < length; ++i)
    if (bytes[i] != ' ') return false;
  return true;
}

}  // namespace litscan
