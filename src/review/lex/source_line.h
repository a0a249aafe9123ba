#pragma once
// One physical line of a source file, decoded, as the lexer reads it.

#include <cstdint>
#include <string_view>

namespace litscan::review {

struct source_line {
  // The decoded line in UTF-8, without its line end (for a line over the length cap,
  // its cut part).
  std::string_view text;
  // Card columns: when set, text.size() + 1 entries. Entry i is the card column of the
  // character whose UTF-8 bytes include byte i; entry text.size() is the column just
  // past the last character. Card columns count the undecoded bytes from 1, a TAB
  // moving to the next multiple of 8, plus one. nullptr when every byte of text is
  // one ASCII character other than TAB, so that byte i stands in column i + 1.
  const std::uint32_t* card_columns = nullptr;

  // The card column of the character that holds byte i (0 <= i <= text.size()).
  std::uint32_t card_column(std::size_t i) const {
    return card_columns != nullptr ? card_columns[i] : static_cast<std::uint32_t>(i + 1);
  }
};

}  // namespace litscan::review
