#include "review/output/report_writer.h"

#include <string>

#include "review/sys/message_line.h"

namespace litscan::review {

bool report_writer::write(const file_report& file, std::string_view formatted) {
  for (const diagnostic& d : file.diagnostics) {
    if (!is_error(d.code)) continue;
    // What came before goes out first, so that the message stands in its place
    // when both streams go to the same place.
    if (!out_.flush()) return false;
    write_message_line("litscan: " + std::string(file.path) + ": " + diagnostic_message(d));
  }
  format_.write_file(file, formatted, out_);
  summary_.add(file);
  return out_.error() == 0;
}

}  // namespace litscan::review
