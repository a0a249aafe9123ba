#include "scan/source_line_reader.h"

#include <cstring>

#include "driver/run_fields.h"

namespace litscan {

bool is_comment_or_blank(const char* record) {
  const char* text = record + text_first_column - 1;
  static const fixed_field<text_length> spaces;
  return text[0] == '*' || std::memcmp(text, spaces.bytes, text_length) == 0;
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
