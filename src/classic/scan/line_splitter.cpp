/*
 * Cuts a line's text into tokens, recording each as a start and a length into the caller's text,
 * which must therefore outlive the use of the table.
 */
#include "classic/scan/line_splitter.h"

namespace litscan::classic {

token_cursor::token_cursor(const char* text, token_table& table) : text_(text), table_(table) {
  table_.text = text;
  table_.filled = 0;
  // The dropped first token: the text from column 7 up to the first delimiter.
  if (position_ < split_text_length) read_token();
}

token_entry token_cursor::read_token() {
  token_entry entry;
  entry.start = static_cast<std::uint8_t>(position_);
  std::size_t length = 0;
  while (position_ < split_text_length) {
    const char c = text_[position_++];
    if (c == ' ') {
      while (position_ < split_text_length && text_[position_] == ' ') ++position_;
      break;
    }
    // Unlike spaces, these delimit singly: "A (B" gives "A", an empty token and "B".
    if (c == '(' || c == ',') break;
    ++length;
  }
  // A long token is cut in length only; position_ is already past all of it.
  entry.length = static_cast<std::uint8_t>(length < entry_width ? length : entry_width);
  return entry;
}

bool token_cursor::next_entry() {
  // Testing filled first keeps the store below inside entries.
  if (position_ >= split_text_length || table_.filled == token_entries) return false;
  table_.entries[table_.filled++] = read_token();
  return true;
}

void split_line(const char* text, token_table& table) {
  token_cursor cursor(text, table);
  while (cursor.next_entry()) {
  }
}

}  // namespace litscan::classic
