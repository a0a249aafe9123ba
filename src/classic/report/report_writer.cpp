/*
 * Builds each record of the report in the one area record_ and writes it through write_record,
 * which turns the status left on the file into done or failed. open has to come first: it stores
 * the name before open_output, which takes no name itself, and then writes the header records.
 */
#include "classic/report/report_writer.h"

namespace litscan::classic {

// Only the failure kind ends in failed; any other status kind counts as done.
report_outcome report_writer::outcome() const {
  return file_.status.kind() == status_kind::failure ? report_outcome::failed
                                                     : report_outcome::done;
}

report_outcome report_writer::write_record() {
  file_.write_record();
  return outcome();
}

report_outcome report_writer::open(const fixed_field<report_name_width>& name) {
  name_ = name;
  file_.open_output();
  if (outcome() == report_outcome::failed) return report_outcome::failed;
  // The first header record that fails ends the loop; the file is not closed here.
  for (int n = 1; n <= 3; ++n) {
    fill_header_record(record_, n);
    if (write_record() == report_outcome::failed) return report_outcome::failed;
  }
  return report_outcome::done;
}

report_outcome report_writer::write_literal(std::string_view file_name,
                                            std::string_view line_number,
                                            std::string_view source_line) {
  fill_literal_record(record_, file_name, line_number, source_line);
  return write_record();
}

report_outcome report_writer::write_separator() {
  fill_separator_record(record_);
  return write_record();
}

report_outcome report_writer::write_trailer() {
  fill_trailer_record(record_);
  return write_record();
}

report_outcome report_writer::close() {
  file_.close_file();
  return outcome();
}

}  // namespace litscan::classic
