#include "review/read/card_columns.h"

#include "review/read/ascii_words.h"
#include "review/read/column_numbers.h"
#include "review/read/printable_runs.h"
#include "review/read/utf8_check.h"
#include "review/read/wide_characters.h"

namespace litscan::review {
namespace {

// The code point of the well-formed UTF-8 sequence of `length` bytes at text.
char32_t code_point_at(const char* text, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  static constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code_point = byte(0) & lead_bits[length];
  for (std::size_t i = 1; i < length; ++i) code_point = code_point << 6 | (byte(i) & 0x3Fu);
  return code_point;
}

}  // namespace

bool map_card_columns(std::string_view text, std::vector<std::uint32_t>& columns) {
  columns.clear();
  if (is_plain_ascii(text.data(), text.size())) return false;
  map_utf8_card_columns(text, columns);
  return true;
}

void map_utf8_card_columns(std::string_view text, std::vector<std::uint32_t>& columns) {
  columns.resize(text.size() + 1);
  std::uint32_t column = 1;  // the column of the next character
  for (std::size_t i = 0; i < text.size();) {
    // A run of printable ASCII bytes, one column each, is numbered at once; a control
    // byte that ends it is taken below.
    const std::size_t run = printable_ascii_run(text.data() + i, text.size() - i);
    number_columns(columns.data() + i, run, column);
    i += run;
    column += static_cast<std::uint32_t>(run);
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      columns[i++] = column;
      column = byte == '\t' ? column_after_tab(column) : column + 1;
      continue;
    }
    // A byte that begins no well-formed sequence takes one column on its own.
    const std::size_t length = utf8_sequence_length(text.substr(i));
    const std::size_t taken = length == 0 ? 1 : length;
    for (std::size_t k = 0; k < taken; ++k) columns[i + k] = column;
    column += length != 0 && is_wide_character(code_point_at(text.data() + i, length)) ? 2 : 1;
    i += taken;
  }
  columns[text.size()] = column;
}

}  // namespace litscan::review
