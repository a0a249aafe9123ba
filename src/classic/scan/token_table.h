#pragma once
// The words of one code line, as the line splitter finds them.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace litscan::classic {

// The stretch of a source record that is split and searched, columns 7 to 72: where
// it starts within the record (column 7 is the record's seventh byte) and its length.
inline constexpr std::size_t split_text_offset = 6;
inline constexpr std::size_t split_text_length = 66;

// Entries kept per line (tokens 2 to 33; the first token is dropped), and the
// width an entry keeps of its token.
inline constexpr std::size_t token_entries = 32;
inline constexpr std::size_t entry_width = 32;

// One entry: where its token starts within the split text and how many of its
// characters the entry keeps (0 for an empty entry, which reads as all spaces).
struct token_entry {
  std::uint8_t start = 0;
  std::uint8_t length = 0;
};

// Entry k holds token k + 1 of the line; entries that receive no token are empty.
struct token_table {
  token_entry entries[token_entries];
  // Entries that received a token (empty tokens included); the rest are empty.
  std::size_t filled = 0;
  // The text the entries point into (columns 7 to 72 of the record split last).
  const char* text = nullptr;

  // Entry i (0-based) without its padding.
  std::string_view entry(std::size_t i) const {
    return i < filled ? std::string_view(text + entries[i].start, entries[i].length)
                      : std::string_view();
  }
};

}  // namespace litscan::classic
