/*
 * Maps byte offsets to columns counted from 1, or returns false with no map for tab-free ASCII,
 * where the column is the offset plus one.
 */
#include "review/card_columns.h"

namespace litscan::review {

bool map_card_columns(std::string_view text, std::vector<std::uint32_t>& columns) {
  columns.clear();
  bool plain = true;
  for (const char c : text) plain &= c != '\t' && static_cast<unsigned char>(c) < 0x80;
  if (plain) return false;
  columns.resize(text.size() + 1);
  std::uint32_t column = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    columns[i] = column;
    column = text[i] == '\t' ? column_after_tab(column) : column + 1;
  }
  // The extra entry serves the offset just past the last byte.
  columns[text.size()] = column;
  return true;
}

}  // namespace litscan::review
