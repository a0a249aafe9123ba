#include "scan/literal_finder.h"

#include <cstring>
#include <string_view>

#include "driver/run_fields.h"
#include "scan/line_splitter.h"
#include "scan/numeric_test.h"
#include "scan/report_layout.h"
#include "scan/source_line_reader.h"
#include "textio/run_options.h"

namespace litscan {

namespace {

// Entry 1 "PROCEDURE" and entry 2 "DIVISION", the latter also with its period
// attached. Entry 2 is split off only when entry 1 matches.
bool is_header_line(const char* text, token_table& tokens) {
  token_cursor cursor(text, tokens);
  if (!cursor.next_entry() || tokens.entry(0) != "PROCEDURE" || !cursor.next_entry()) return false;
  const std::string_view second = tokens.entry(1);
  return second == "DIVISION" || second == "DIVISION.";
}

// True when columns 7 to 72 hold a double quote (or, with option Q, an apostrophe).
bool has_quote(const char* text, bool apostrophes_count) {
  return std::memchr(text, '"', text_length) != nullptr ||
         (apostrophes_count && std::memchr(text, '\'', text_length) != nullptr);
}

}  // namespace

void examine_code_line(run_fields& run) {
  const char* text = run.source_record.bytes + text_first_column - 1;
  if (is_header_line(text, run.tokens)) {
    run.in_procedure_part = true;
    return;
  }
  if (!run.in_procedure_part) return;
  if (has_quote(text, active_options().apostrophe_quotes()) || has_numeric_entry(text))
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
