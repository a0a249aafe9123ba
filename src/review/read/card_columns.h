#pragma once
// Card columns of a line whose bytes are read as they stand (valid UTF-8).

#include <cstdint>
#include <string_view>
#include <vector>

namespace litscan::review {

// The card column that follows a TAB standing in `column`: the next multiple of 8,
// plus one (a TAB in columns 1 to 8 puts the next character in column 9).
inline std::uint32_t column_after_tab(std::uint32_t column) {
  return (column - 1) / 8 * 8 + 9;
}

// Fills columns with the card column of every byte of text and the column past its
// end: each byte takes one column, a TAB runs to its tab stop, and the bytes of a
// multi-byte character all stand in the column of its first byte. Returns false,
// leaving columns empty, when text is plain ASCII without a TAB and needs no map.
bool map_card_columns(std::string_view text, std::vector<std::uint32_t>& columns);

// The same map, filled whatever text holds.
void map_utf8_card_columns(std::string_view text, std::vector<std::uint32_t>& columns);

}  // namespace litscan::review
