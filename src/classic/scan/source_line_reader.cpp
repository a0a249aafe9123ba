/*
 * Steps through the records of a text file until one holds code, and stays ended once a read does
 * not succeed.
 */
#include "classic/scan/source_line_reader.h"

#include "classic/scan/token_table.h"
#include "common/byte_runs.h"

namespace litscan::classic {

bool is_comment_or_blank(const char* record) {
  const char* text = record + split_text_offset;
  return text[0] == '*' || all_spaces(text, split_text_length);
}

bool source_line_reader::next_code_line() {
  while (!ended_) {
    file_.read_next();
    if (file_.status.kind() != status_kind::success) {
      ended_ = true;
      return false;
    }
    // Counted before the test, so that skipped lines use up numbers too.
    line_number_.advance();
    if (!is_comment_or_blank(record_.bytes)) return true;
  }
  return false;
}

}  // namespace litscan::classic
