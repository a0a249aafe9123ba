#include "review/output/file_report_writer.h"

#include <string>

#include "review/sys/message_line.h"

namespace litscan::review {

write_status file_report_writer::write(const file_report& file, std::string_view formatted) {
  for (const diagnostic& d : file.diagnostics) {
    if (!is_error(d.code)) continue;
    // What came before goes out first, so that the message stands in its place
    // when both streams go to the same place.
    if (out_.flush() != write_status::written) return out_.status();
    write_message_line("litscan: " + std::string(file.path) + ": " + diagnostic_message(d));
  }
  format_.write_file(file, formatted, out_);
  summary_.add(file);
  return out_.status();
}

}  // namespace litscan::review
