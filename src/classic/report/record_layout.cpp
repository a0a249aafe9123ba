/*
 * Fills a caller-owned report record with one kind of line, replacing its former contents, so one
 * record can serve line after line.
 */
#include "classic/report/record_layout.h"

#include <cstring>

#include "classic/report/banner.h"

namespace litscan::classic {

void fill_header_record(report_record& record, int n) {
  // n must be 1 to 3, as n - 1 is an unchecked index; 3 picks the rule.
  const fixed_field<banner_width>* lines[] = {&banner_line_1(), &banner_line_2(), &banner_line_3()};
  record.assign(lines[n - 1]->view());
}

void fill_literal_record(report_record& record, std::string_view file_name,
                         std::string_view line_number, std::string_view source_line) {
  // Built in one pass: each piece is copied once and only the tail is padded.
  field_writer writer(record);
  writer.append(file_name).append(" ").append(line_number).append("  ").append(source_line);
  // The record is not cleared first, so this padding removes an earlier, longer line's tail:
  // pieces of 8, 6 and 20 characters use 8 + 1 + 6 + 2 + 20 = 37, and blanks start at offset 37.
  std::memset(record.bytes + writer.used(), ' ', record.width - writer.used());
}

void fill_separator_record(report_record& record) {
  record.clear();
}

void fill_trailer_record(report_record& record) {
  fill_header_record(record, 3);
}

void fill_output_file_line(report_record& record, std::string_view report_name) {
  record.clear();
  field_writer(record).append("OUTPUT FILE : ").append(report_name);
}

}  // namespace litscan::classic
