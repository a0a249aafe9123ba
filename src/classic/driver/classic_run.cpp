#include "classic/driver/classic_run.h"

#include <cstdint>
#include <string_view>

#include "classic/driver/console_texts.h"
#include "classic/driver/preparation.h"
#include "classic/driver/run_fields.h"
#include "classic/driver/source_names.h"
#include "classic/report/report_writer.h"
#include "classic/runtime/date.h"
#include "classic/runtime/process.h"
#include "classic/runtime/run_options.h"
#include "classic/scan/literal_finder.h"
#include "classic/textio/console.h"

namespace litscan::classic {

namespace {

// The source file of the file loop: its name as the open-failure line shows it (the
// found name and one space), the path it is opened under, and its record.
struct source_file {
  source_file_name_field name;
  source_path_field path;
  source_record record;
  text_file file{path, record};
};

// The run's state, and every decision on what is shown and when the run stops.
class classic_run final : public literal_sink {
 public:
  // The main procedure: preparation, the file loop and the closing steps, then the stop.
  [[noreturn]] void run();
  // Closes whichever of the two files is still open; every stop runs it.
  void close_down();
  // Writes the literal record of a reported line and echoes it.
  void literal_line(const line_number_counter& line_number, const source_record& record) override;

 private:
  // Opens, scans and closes each file that the enumeration names, to the end of the list.
  void process_file_group();
  // The file just named: opened, scanned and followed by its separator, or reported.
  void handle_source_file();
  void set_source_path();
  // Writes the trailer, shows the report's name and closes the report.
  void finish_run();
  // Ends the run with the fatal error report when the report's operation failed.
  void check(report_outcome outcome) const;
  // Shows nothing more: the run stops with return_code as its exit status.
  [[noreturn]] void stop() const { end_run(return_code_); }

  file_group_field file_group_;
  report_writer report_;
  source_names names_;
  source_file source_;
  std::int32_t return_code_ = 0;
  bool apostrophes_count_ = false;
};

void close_down_routine_for(void* context) {
  static_cast<classic_run*>(context)->close_down();
}

void classic_run::run() {
  start_console();
  hand_over_close_down(close_down_routine_for, this);
  if (prepare_run(file_group_) == run_request::scan) {
    apostrophes_count_ = active_options().apostrophe_quotes();
    check(report_.open(derive_report_name(file_group_.up_to_space(), fetch_date)));
    process_file_group();
    finish_run();
  }
  stop();
}

void classic_run::process_file_group() {
  for (;;) {
    switch (names_.next(file_group_.up_to_space(), return_code_)) {
      case next_name::delivered:
        handle_source_file();
        console_write_gathered();  // a file's console lines go out together
        break;
      case next_name::end_of_list:
        return;
      case next_name::none_found:
        show_no_file_found();
        stop();
    }
  }
}

// The path the found file is opened under: the group's characters up to and
// including its last separator, then the bare name, so that a group with a
// directory part finds its files where the search found them.
void classic_run::set_source_path() {
  const std::string_view group = file_group_.up_to_space();
  const std::size_t last = group.find_last_of("/\\");
  source_.path.clear();
  field_writer(source_.path)
      .append(last == std::string_view::npos ? std::string_view() : group.substr(0, last + 1))
      .append(names_.name().up_to_space());
}

void classic_run::handle_source_file() {
  source_.name.assign(names_.name().view());
  set_source_path();
  source_.file.open_input();
  if (!source_.file.status.is(status_code::success)) {
    show_open_failure(source_.name, source_.file.status);
    return;
  }
  scan_source_file(source_.file, source_.record, apostrophes_count_, *this);
  source_.file.close_file();  // a failed close of a source is not noticed
  check(report_.write_separator());
  console_show_line(report_.record());
}

void classic_run::literal_line(const line_number_counter& line_number,
                               const source_record& record) {
  check(report_.write_literal(source_.name.up_to_space(), line_number.view(), record.view()));
  console_show_line(report_.record());
}

void classic_run::finish_run() {
  check(report_.write_trailer());
  console_show_line(report_.record());
  report_record line;
  fill_output_file_line(line, report_.name().up_to_space());
  console_show_line(line);
  console_write_gathered();
  check(report_.close());
}

void classic_run::check(report_outcome outcome) const {
  if (outcome == report_outcome::failed) fatal_error_report(report_.status().fatal_error_number());
}

void classic_run::close_down() {
  if (source_.file.is_open()) source_.file.close_file();
  if (report_.is_open()) report_.close();
}

}  // namespace

void run_classic() {
  // Static: the two files' buffers make the run's state too large for the stack.
  static classic_run run;
  run.run();
}

}  // namespace litscan::classic
