#pragma once
// Card columns of a line read as UTF-8: each character takes one column, or two when
// it is wide (East Asian Width W or F), as an editor lines up fixed-format text.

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
// end: each character takes one column, a wide one two, a TAB runs to its tab stop,
// and the bytes of a character all stand in its column. Returns false, leaving
// columns empty, when text is plain ASCII without a TAB and needs no map.
bool map_card_columns(std::string_view text, std::vector<std::uint32_t>& columns);

// The same map, filled whatever text holds. A byte that begins no well-formed UTF-8
// sequence takes one column.
void map_utf8_card_columns(std::string_view text, std::vector<std::uint32_t>& columns);

}  // namespace litscan::review
