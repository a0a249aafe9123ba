#pragma once
// Finding runs of ordinary bytes, the hot loop of reading and writing text lines.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace litscan {

// The length of the run of bytes 20h and above at the start of bytes, at most limit.
inline std::size_t ordinary_run(const char* bytes, std::size_t limit) {
  std::size_t i = 0;
  // Chunks of 16 are tested without an early exit, which the compiler turns into
  // vector compares; the chunk holding the first control byte is finished bytewise.
  while (i + 16 <= limit) {
    unsigned control = 0;
    for (std::size_t k = 0; k < 16; ++k)
      control |= static_cast<unsigned char>(bytes[i + k]) < 0x20u;
    if (control != 0) break;
    i += 16;
  }
  while (i < limit && static_cast<unsigned char>(bytes[i]) >= 0x20u) ++i;
  return i;
}

// The length of bytes without the run of spaces at its end; 8 bytes are compared at
// a time while they are all spaces.
inline std::size_t length_without_trailing_spaces(const char* bytes, std::size_t length) {
  static constexpr char eight_spaces[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  while (length >= 8 && std::memcmp(bytes + length - 8, eight_spaces, 8) == 0) length -= 8;
  while (length > 0 && bytes[length - 1] == ' ') --length;
  return length;
}

}  // namespace litscan
