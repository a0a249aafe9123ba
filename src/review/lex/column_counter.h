#pragma once
// Reported columns of a line: its code points counted from 1, a TAB counting one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "review/lex/source_line.h"

namespace litscan::review {

// Counts forward from the last byte asked about, since a line's findings are measured
// from left to right: a long line with many literals is counted through once.
class column_counter {
 public:
  void start(const source_line& line) {
    text_ = line.text;
    one_byte_characters_ = line.card_columns == nullptr;
    at_ = 0;
    count_ = 0;
  }
  // The number of characters before byte i: the reported column of the character
  // that ends there, and one less than that of the character that starts there.
  std::uint32_t characters_before(std::size_t i) {
    if (one_byte_characters_) return static_cast<std::uint32_t>(i);
    if (i < at_) at_ = count_ = 0;
    for (; at_ < i; ++at_) count_ += (static_cast<unsigned char>(text_[at_]) & 0xC0u) != 0x80u;
    return count_;
  }
  // The reported column of the character that starts at byte i.
  std::uint32_t column_at(std::size_t i) { return characters_before(i) + 1; }

 private:
  std::string_view text_;
  bool one_byte_characters_ = true;
  std::size_t at_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace litscan::review
