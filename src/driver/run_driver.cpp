/*
 * Drives the run from preparation to process end, with one run_fields carrying all state between
 * the steps. The file loop asks the enumerator for a name, then opens, scans and closes that file
 * before asking for the next. Report lines are built in a single record area, so each must be
 * written and shown before the next is filled.
 */
#include "driver/run_driver.h"

#include "driver/preparation.h"
#include "driver/run_fields.h"
#include "enumerate/source_names.h"
#include "scan/literal_finder.h"
#include "scan/report_layout.h"
#include "textio/console.h"
#include "textio/process.h"

namespace litscan {

namespace {

// context must be the run_fields that run_litscan hands over, since the cast back is unchecked.
void close_down_routine_for(void* context) {
  close_down(*static_cast<run_fields*>(context));
}

// The path the found file is opened under: the group's characters up to and
// including its last separator, then the bare name, so that a group with a
// directory part finds its files where the search found them.
void set_source_path(run_fields& run) {
  const std::string_view group = run.file_group.up_to_space();
  const std::size_t last = group.find_last_of("/\\");
  run.source_path.clear();
  field_writer(run.source_path)
      .append(last == std::string_view::npos ? std::string_view() : group.substr(0, last + 1))
      .append(run.current_source_name.up_to_space());
}

void show_open_failure(const run_fields& run) {
  console_show(" >>> Terget File(", 17);
  console_show(run.source_file_name);
  console_show(") is not OPEN (", 15);
  console_show(run.source_status.bytes, 2);
  console_show_line(")-", 2);
}

void handle_source_file(run_fields& run) {
  run.source_file_name.assign(run.current_source_name.view());
  set_source_path(run);
  run.source_file.open_input();
  run.source_status = run.source_file.status;
  // A file that fails to open is only shown on the console; it gets no separator record, and the
  // loop goes on with the next name.
  if (!run.source_status.is("00")) {
    show_open_failure(run);
    return;
  }
  scan_source_file(run);
  run.source_file.close_file();
  run.source_status = run.source_file.status;
  fill_separator_record(run);
  write_report_record(run);
  console_show_line(run.report_record);
}

}  // namespace

void run_litscan(run_fields& run) {
  hand_over_close_down(close_down_routine_for, &run);
  initialise_run(run);
  if (!run.usage_shown) {
    process_file_group(run);
    finish_run(run);
  }
  end_run(run.return_code);
}

void process_file_group(run_fields& run) {
  while (run.more_files) {
    fetch_next_source_name(run);
    // The fetch itself discovers the end of the list, so the flag is tested again; otherwise the
    // last file would be scanned twice.
    if (run.more_files) handle_source_file(run);
  }
}

void finish_run(run_fields& run) {
  fill_trailer_record(run);
  write_report_record(run);
  console_show_line(run.report_record);
  // The trailer is already written, so the record area can be reused; this line goes to the
  // console only.
  run.report_record.clear();
  field_writer(run.report_record).append("OUTPUT FILE : ").append(run.report_name.up_to_space());
  console_show_line(run.report_record);
  run.report_file.close_file();
  check_report_status(run);
}

void close_down(run_fields& run) {
  // After a normal finish both files are already closed, so the open tests keep them from being
  // closed a second time.
  if (run.source_file.is_open()) run.source_file.close_file();
  if (run.report_file.is_open()) run.report_file.close_file();
}

}  // namespace litscan
