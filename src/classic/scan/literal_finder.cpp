#include "classic/scan/literal_finder.h"

#include <cstring>
#include <string_view>

#include "classic/scan/leading_digit_entry.h"
#include "classic/scan/line_splitter.h"

namespace litscan::classic {

namespace {

// Entry 1 "PROCEDURE" and entry 2 "DIVISION", the latter also with its period
// attached. Entry 2 is split off only when entry 1 matches.
bool is_header_line(const char* text, token_table& tokens) {
  // With column 7 blank, entry 1 starts at the first non-space: most lines are
  // told apart by the word there, without a split.
  if (text[0] == ' ') {
    std::size_t p = 1;
    while (p < split_text_length && text[p] == ' ') ++p;
    if (split_text_length - p < 9 || std::memcmp(text + p, "PROCEDURE", 9) != 0) return false;
  }
  token_cursor cursor(text, tokens);
  if (!cursor.next_entry() || tokens.entry(0) != "PROCEDURE" || !cursor.next_entry()) return false;
  const std::string_view second = tokens.entry(1);
  return second == "DIVISION" || second == "DIVISION.";
}

// True when columns 7 to 72 hold a double quote (or, with option Q, an apostrophe).
bool has_quote(const char* text, bool apostrophes_count) {
  return std::memchr(text, '"', split_text_length) != nullptr ||
         (apostrophes_count && std::memchr(text, '\'', split_text_length) != nullptr);
}

}  // namespace

code_line_kind classify_code_line(const char* text, bool in_procedure_part, bool apostrophes_count,
                                  token_table& tokens) {
  if (is_header_line(text, tokens)) return code_line_kind::header;
  if (in_procedure_part && (has_quote(text, apostrophes_count) || has_leading_digit_entry(text)))
    return code_line_kind::literal;
  return code_line_kind::plain;
}

void scan_source_file(text_file& file, const source_record& record, bool apostrophes_count,
                      literal_sink& sink) {
  source_line_reader reader(file, record);
  token_table tokens;
  bool in_procedure_part = false;
  const char* text = record.bytes + split_text_offset;
  while (reader.next_code_line()) {
    switch (classify_code_line(text, in_procedure_part, apostrophes_count, tokens)) {
      case code_line_kind::header:
        in_procedure_part = true;
        break;
      case code_line_kind::literal:
        sink.literal_line(reader.line_number(), record);
        break;
      case code_line_kind::plain:
        break;
    }
  }
}

}  // namespace litscan::classic
