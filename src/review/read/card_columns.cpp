#include "review/read/card_columns.h"

#include "review/read/ascii_words.h"

namespace litscan::review {

bool map_card_columns(std::string_view text, std::vector<std::uint32_t>& columns) {
  columns.clear();
  if (is_plain_ascii(text.data(), text.size())) return false;
  map_utf8_card_columns(text, columns);
  return true;
}

void map_utf8_card_columns(std::string_view text, std::vector<std::uint32_t>& columns) {
  columns.resize(text.size() + 1);
  std::uint32_t next = 1;  // the column of the next character's first byte
  std::uint32_t start = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A continuation byte (80h-BFh) belongs to the character before it, yet still
    // takes a card column of its own.
    if ((byte & 0xC0) != 0x80) start = next;
    columns[i] = start;
    next = byte == '\t' ? column_after_tab(next) : next + 1;
  }
  columns[text.size()] = next;
}

}  // namespace litscan::review
