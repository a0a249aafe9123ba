#pragma once
// Finding runs of ordinary bytes, the hot loop of reading and writing text lines.

#include <cstddef>
#include <cstdint>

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

}  // namespace litscan
