/*
 * Gives a raw line its text and card columns by the first reading that fits: plain ASCII, then
 * valid UTF-8, then Latin-1, which accepts any bytes. A null card_columns means that no map is
 * needed. Otherwise it points into room.columns, so room must outlive the line's use and not be
 * refilled before then.
 */
#include "review/read/default_decoding.h"

#include "review/read/ascii_words.h"
#include "review/read/card_columns.h"
#include "review/read/utf8_check.h"

namespace litscan::review {

void decode_by_default(std::string_view raw, decode_buffers& room, source_line& line) {
  if (is_plain_ascii(raw.data(), raw.size())) {
    line.text = raw;
    line.card_columns = nullptr;
  } else if (is_valid_utf8(raw)) {
    map_utf8_card_columns(raw, room.columns);
    line.text = raw;
    line.card_columns = room.columns.data();
  } else {
    decode_latin1(raw, room, line);
  }
}

void decode_latin1(std::string_view raw, decode_buffers& room, source_line& line) {
  // Each byte of 80h and above becomes two UTF-8 bytes, both standing in its column.
  room.text.resize(raw.size() * 2);
  // Room for the worst case, two bytes for each one read, plus the column past the end; both
  // buffers are cut to size after the loop.
  room.columns.resize(raw.size() * 2 + 1);
  std::size_t out = 0;
  std::uint32_t column = 1;
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      room.columns[out] = column;
      room.text[out++] = c;
    } else {
      room.columns[out] = column;
      room.columns[out + 1] = column;
      // For example, E9h becomes C3h A9h: its top two bits go into the first byte, its low six
      // into the second.
      room.text[out++] = static_cast<char>(0xC0 | byte >> 6);
      room.text[out++] = static_cast<char>(0x80 | (byte & 0x3F));
    }
    column = c == '\t' ? column_after_tab(column) : column + 1;
  }
  room.columns[out] = column;
  room.text.resize(out);
  room.columns.resize(out + 1);
  line.text = room.text;
  line.card_columns = room.columns.data();
}

}  // namespace litscan::review
