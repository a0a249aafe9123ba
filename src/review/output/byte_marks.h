#pragma once
// Finding the next byte a format must escape or quote, eight bytes at a time: most
// of what the formats write needs neither, and goes in as one run.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace litscan::review {

inline constexpr std::uint64_t byte_ones = 0x0101010101010101u;
inline constexpr std::uint64_t byte_tops = byte_ones * 0x80;

// A top bit in each byte of word that is zero, or a byte above such a byte: a byte
// takes a borrow from the subtraction only when it or one below it is zero. So the
// lowest mark is exact, and word has a zero byte exactly when there is a mark.
inline std::uint64_t zero_byte_marks(std::uint64_t word) {
  return (word - byte_ones) & ~word & byte_tops;
}

// The same marks for the bytes of word equal to c.
inline std::uint64_t byte_marks(std::uint64_t word, unsigned char c) {
  return zero_byte_marks(word ^ (byte_ones * c));
}

// The length of the run at the start of bytes of bytes that need nothing: marks(word)
// marks the bytes of a word that do, as above (the lowest mark exact), and
// special(byte) says the same of one byte.
template <typename Marks, typename Special>
std::size_t plain_run(const char* bytes, std::size_t length, const Marks& marks,
                      const Special& special) {
  constexpr bool little = std::endian::native == std::endian::little;
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= length; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    if (const std::uint64_t found = marks(word); found != 0) {
      if constexpr (little) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
      break;
    }
  }
  if (little && i < length && length >= 8) {
    // The last bytes short of a word: the word that ends with them, shifted so that
    // they are its lowest bytes. The zero bytes shifted in above them borrow from
    // nothing below, and their marks are cut off.
    const std::size_t rest = length - i;
    std::uint64_t word;
    std::memcpy(&word, bytes + length - 8, 8);
    word >>= 8 * (8 - rest);
    const std::uint64_t found = marks(word) & ((std::uint64_t{1} << (8 * rest)) - 1);
    return found == 0 ? length : i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
  }
  while (i < length && !special(static_cast<unsigned char>(bytes[i]))) ++i;
  return i;
}

}  // namespace litscan::review
