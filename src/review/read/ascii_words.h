#pragma once
// Testing bytes eight at a time for the two things that take a line off the reader's
// fast path: a byte of 80h or above, and a TAB.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace litscan::review {

namespace ascii_words_detail {

inline constexpr std::uint64_t ones = 0x0101010101010101u;
inline constexpr std::uint64_t tops = ones * 0x80;

// A top bit in each byte of word that is 80h or above or a TAB, or (for a TAB) a byte
// above one: a byte equal to 09h becomes 00h in word ^ 09h..., whose subtraction of
// 01h then sets its top bit, and ~ rules out bytes whose top bit was set already.
// The borrow only reaches higher bytes, so the lowest mark is always a true one.
inline std::uint64_t marks(std::uint64_t word) {
  const std::uint64_t tab_free = word ^ (ones * '\t');
  return (word | ((tab_free - ones) & ~tab_free)) & tops;
}

inline std::uint64_t load(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  return word;
}

}  // namespace ascii_words_detail

// True when every byte is ASCII and none is a TAB: a line that needs no decoding and
// no card-column map. Sixteen bytes are tested per step, as lines are rarely short.
inline bool is_plain_ascii(const char* bytes, std::size_t length) {
  using namespace ascii_words_detail;
  std::size_t i = 0;
  for (; i + 16 <= length; i += 16)
    if ((marks(load(bytes + i)) | marks(load(bytes + i + 8))) != 0) return false;
  if (i + 8 <= length) {
    if (marks(load(bytes + i)) != 0) return false;
    i += 8;
  }
  for (; i < length; ++i)
    if (static_cast<unsigned char>(bytes[i]) >= 0x80 || bytes[i] == '\t') return false;
  return true;
}

// The length of the run of ASCII bytes (TAB included) at the start of bytes.
inline std::size_t ascii_prefix(const char* bytes, std::size_t length) {
  using namespace ascii_words_detail;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    if (const std::uint64_t found = load(bytes + i) & tops; found != 0) {
      if constexpr (std::endian::native == std::endian::little)
        return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
      break;
    }
  }
  while (i < length && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

}  // namespace litscan::review
