#include "driver/preparation.h"

#include <string_view>

#include "driver/banner.h"
#include "driver/report_name.h"
#include "driver/run_fields.h"
#include "scan/report_layout.h"
#include "textio/command_line.h"
#include "textio/date.h"
#include "textio/process.h"

namespace litscan {

namespace {

constexpr std::string_view quote_the_group_note =
    "litscan: only the first word is the file group; quote the group so that the shell does not "
    "expand it";

// True when a word follows the first one on the command line.
bool more_words_follow(const run_fields& run) {
  const std::string_view line = run.command_line.view();
  const std::size_t first_end = line.find(' ');
  return first_end != std::string_view::npos &&
         line.find_first_not_of(' ', first_end) != std::string_view::npos;
}

void create_report(run_fields& run) {
  derive_report_name(run, fetch_date);
  run.report_file.open_output();
  check_report_status(run);
  for (int n = 1; n <= 3; ++n) {
    fill_header_record(run, n);
    write_report_record(run);
  }
  run.dir_end = 0;
  run.dir_prefix.clear();
  run.group_name_part.clear();
  run.current_source_name.clear();
}

}  // namespace

void split_off_file_group(run_fields& run) {
  const std::string_view line = run.command_line.view();
  run.file_group.assign(line.substr(0, line.find(' ')));
}

void initialise_run(run_fields& run) {
  // The command line is taken before the banner is shown, so that the note on an
  // unquoted group comes first on the terminal.
  fetch_command_line(process_command_line(), run.command_line.bytes, run.command_line.width);
  split_off_file_group(run);
  const bool wants_usage =
      run.file_group.is_spaces() || run.file_group.holds("/?") || run.file_group.holds("--help");
  const bool wants_version = run.file_group.holds("--version");
  if (!wants_usage && !wants_version && more_words_follow(run))
    show_note_on_standard_error(quote_the_group_note.data(), quote_the_group_note.size());

  show_banner();
  if (wants_usage) show_usage();
  if (wants_usage || wants_version) {
    run.usage_shown = true;  // the banner carries the version: nothing more to do
    return;
  }
  create_report(run);
}

}  // namespace litscan
