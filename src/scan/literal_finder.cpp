#include "scan/literal_finder.h"

#include <cstring>
#include <string_view>

#include "driver/run_fields.h"
#include "scan/line_splitter.h"
#include "scan/report_layout.h"
#include "scan/source_line_reader.h"
#include "textio/run_options.h"

namespace litscan {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Entry 1 "PROCEDURE" and entry 2 "DIVISION", the latter also with its period attached.
bool is_header_line(const token_table& tokens) {
  const std::string_view second = tokens.entry(1);
  return tokens.entry(0) == "PROCEDURE" && (second == "DIVISION" || second == "DIVISION.");
}

// True when columns 7 to 72 hold a double quote (or, with option Q, an apostrophe).
bool has_quote(const char* text, bool apostrophes_count) {
  return std::memchr(text, '"', text_length) != nullptr ||
         (apostrophes_count && std::memchr(text, '\'', text_length) != nullptr);
}

// A numeric literal begins with a digit, or with a sign and a digit.
bool is_numeric_entry(std::string_view entry) {
  if (entry.empty()) return false;
  if (is_digit(entry[0])) return true;
  return (entry[0] == '+' || entry[0] == '-') && entry.size() > 1 && is_digit(entry[1]);
}

// Goes on through the entries that the cursor has not split yet; empty entries are
// passed over, and the test ends at the first entry that qualifies.
bool has_numeric_entry(token_cursor& cursor, const token_table& tokens) {
  for (std::size_t i = 0; i < tokens.filled; ++i)
    if (is_numeric_entry(tokens.entry(i))) return true;
  while (cursor.next_entry())
    if (is_numeric_entry(tokens.entry(tokens.filled - 1))) return true;
  return false;
}

}  // namespace

void examine_code_line(run_fields& run) {
  const char* text = run.source_record.bytes + text_first_column - 1;
  token_cursor cursor(text, run.tokens);
  // The header test needs entries 1 and 2 only; the line is split further on demand.
  if (cursor.next_entry()) cursor.next_entry();
  if (is_header_line(run.tokens)) {
    run.in_procedure_part = true;
    return;
  }
  if (!run.in_procedure_part) return;
  if (has_quote(text, active_options().apostrophe_quotes()) ||
      has_numeric_entry(cursor, run.tokens))
    write_literal_record(run);
}

void scan_source_file(run_fields& run) {
  run.end_of_file = false;
  run.in_procedure_part = false;
  run.line_number.reset();
  for (;;) {
    read_next_code_line(run);
    if (run.end_of_file) return;
    examine_code_line(run);
  }
}

}  // namespace litscan
