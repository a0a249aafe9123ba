#pragma once
// Finding runs of ordinary bytes, the hot loop of reading and writing text lines.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace litscan {

// True when one of the 8 bytes in word is below 20h: subtracting 20h from every
// byte sets a byte's top bit where the byte was below 20h (or already had it set,
// which ~word rules out).
inline bool has_control_byte(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  return ((word - ones * 0x20) & ~word & (ones * 0x80)) != 0;
}

// The length of the run of bytes 20h and above at the start of bytes, at most limit.
inline std::size_t ordinary_run(const char* bytes, std::size_t limit) {
  std::size_t i = 0;
  // Eight bytes are tested at once; the word holding the first control byte is
  // finished bytewise.
  for (; i + 8 <= limit; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    if (has_control_byte(word)) break;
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

// True when all length bytes are spaces.
inline bool all_spaces(const char* bytes, std::size_t length) {
  std::uint64_t differ = 0;
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= length; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    differ |= word ^ eight_spaces;
  }
  for (; i < length; ++i) differ |= static_cast<std::uint8_t>(bytes[i]) ^ 0x20u;
  return differ == 0;
}

}  // namespace litscan
