// The review reader's word-at-a-time tests must find exactly what a byte-by-byte
// test finds, wherever in a word the byte that matters stands.
#include "review/read/ascii_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

TEST(ReviewAsciiWords, FindTheFirstNonAsciiByteOrTabAtEveryPlace) {
  // Bytes next to TAB and to 80h, and a second odd byte behind the first, whose
  // borrow must not hide or invent a mark.
  const char odd[] = {'\t', '\x80', '\xFF', '\xC3'};
  const char fillers[] = {' ', '\x08', '\x0A', '\x7F', '\0', '\x01'};
  for (const char filler : fillers)
    for (const char first : odd)
      for (std::size_t length = 0; length <= 40; ++length)
        for (std::size_t at = 0; at <= length; ++at) {
          std::string bytes(length, filler);
          if (at < length) bytes[at] = first;
          if (at + 1 < length) bytes[at + 1] = '\t';
          std::size_t ascii = 0;
          while (ascii < length && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
          const bool plain = at == length;
          ASSERT_EQ(is_plain_ascii(bytes.data(), length), plain)
              << int(first) << " at " << at << " of " << length;
          ASSERT_EQ(ascii_prefix(bytes.data(), length), ascii)
              << int(first) << " at " << at << " of " << length;
        }
}
}  // namespace
}  // namespace litscan::review
