/*
 * Builds the report's records in the one shared report_record, so each must be written before the
 * next is filled. The fill functions leave the writing to their caller, while write_literal_record
 * also writes its record and then echoes it.
 */
#include "scan/report_layout.h"

#include <cstring>

#include "driver/banner.h"
#include "driver/run_fields.h"
#include "textio/console.h"

namespace litscan {

void check_report_status(run_fields& run) {
  if (run.report_file.status.first() >= '3') run.report_file.fatal_file_error();
}

void write_report_record(run_fields& run) {
  run.report_file.write_record();
  check_report_status(run);
}

void fill_header_record(run_fields& run, int n) {
  const fixed_field<banner_width>* lines[] = {&banner_line_1(), &banner_line_2(), &banner_line_3()};
  // n counts from 1 and lines from 0, so n must be 1 to 3.
  run.report_record.assign(lines[n - 1]->view());
}

void fill_separator_record(run_fields& run) {
  run.report_record.clear();
}

void fill_trailer_record(run_fields& run) {
  fill_header_record(run, 3);
}

void write_literal_record(run_fields& run) {
  // Built in one pass: each piece is copied once and only the tail is padded.
  char* record = run.report_record.bytes;
  const std::string_view name = run.source_file_name.up_to_space();
  field_writer writer(run.report_record);
  writer.append(name)
      .append(" ")
      .append(run.line_number.view())
      .append("  ")
      .append(run.source_record.view());
  // The record still holds what was there before, so without this a short line would end in the
  // tail of an earlier one.
  std::memset(record + writer.used(), ' ', run.report_record.width - writer.used());
  write_report_record(run);
  console_show_line(run.report_record);
}

}  // namespace litscan
