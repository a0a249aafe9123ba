#pragma once
// Splitting columns 7 to 72 of a code line into tokens: a run of spaces, a single
// "(" and a single "," delimit; every other character belongs to a token.

#include <cstddef>

#include "classic/scan/token_table.h"

namespace litscan::classic {

// Walks the tokens of one line's text from its start, filling a token table as it
// goes, so that a test that needs only the first entries splits no further.
class token_cursor {
 public:
  // Starts the split of text (66 bytes) into table, which is emptied.
  token_cursor(const char* text, token_table& table);

  // Splits off the next entry; false once the line has no more tokens or the table
  // is full. Token 1 is dropped on the way.
  bool next_entry();

 private:
  // Reads the token at position_ and moves past its delimiter; its length is kept.
  token_entry read_token();

  const char* text_;
  token_table& table_;
  std::size_t position_ = 0;
};

// Splits the whole line: entries 1 to 32 hold tokens 2 to 33.
void split_line(const char* text, token_table& table);

}  // namespace litscan::classic
