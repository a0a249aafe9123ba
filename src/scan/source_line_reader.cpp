#include "scan/source_line_reader.h"

#include "driver/run_fields.h"
#include "textio/byte_runs.h"

namespace litscan {

bool is_comment_or_blank(const char* record) {
  const char* text = record + text_first_column - 1;
  return text[0] == '*' || all_spaces(text, text_length);
}

void read_next_code_line(run_fields& run) {
  while (!run.end_of_file) {
    run.source_file.read_next();
    run.source_status = run.source_file.status;
    // A read that fails ends the file as its end does, so it cannot repeat.
    if (run.source_status.first() != '0') {
      run.end_of_file = true;
      return;
    }
    run.line_number.advance();
    if (!is_comment_or_blank(run.source_record.bytes)) return;
  }
}

}  // namespace litscan
