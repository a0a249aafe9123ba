#include "classic/runtime/process.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "classic/runtime/gathered_output.h"
#include "classic/runtime/output_streams.h"
#include "classic/runtime/run_options.h"
#include "common/break_signals.h"

namespace litscan::classic {

namespace {

// The exit status of a fatal error report.
constexpr int fatal_exit_status = 32;
// The longest COBSW value that is read; a longer one is ignored.
constexpr std::size_t cobsw_limit = 127;

// Set once the run is stopping: the close-down must finish, whatever is pressed.
bool stopping = false;
output_stream report_output = output_stream::standard_error;
close_down_routine close_down = nullptr;
void* close_down_context = nullptr;
command_line_text command_line;
bool no_arguments = false;

// During start-up nothing is open yet: the process ends at once.
[[noreturn]] void fail_start(int error_number) {
  char report[31];
  format_fatal_error_report(error_number, report);
  write_once(report_output, report, sizeof report);
  write_gathered();
  _exit(fatal_exit_status);
}

}  // namespace

void start_process(int argc, char** argv) {
  no_arguments = argc < 2;
  run_options& options = active_options();
  const char* cobsw = std::getenv("COBSW");
  if (cobsw != nullptr && std::strlen(cobsw) <= cobsw_limit && !apply_option_items(cobsw, options))
    fail_start(155);
  if (options.raw_console()) report_output = output_stream::standard_output;
  // A closed console pipe must come back as a failed write, as on any other output.
  take_over_break_signals(closed_pipe::fails_the_write);
  if (!form_command_line_text(join_arguments(argc, argv), options, command_line)) fail_start(155);
}

void hand_over_close_down(close_down_routine routine, void* context) {
  close_down = routine;
  close_down_context = context;
}

command_line_text& process_command_line() {
  return command_line;
}

bool process_has_no_arguments() {
  return no_arguments;
}

void check_break() {
  if (!break_requested() || stopping) return;
  end_run(break_exit_status);
}

int exit_status_for(std::int32_t return_code) {
  const auto low = static_cast<std::uint16_t>(static_cast<std::uint32_t>(return_code) & 0xFFFFu);
  return low <= 255 ? low : 255;
}

void end_run(std::int32_t return_code) {
  stopping = true;
  // Whatever ends the run, the console lines gathered so far go out first.
  write_gathered();
  if (close_down != nullptr) close_down(close_down_context);
  std::exit(exit_status_for(return_code));
}

void format_fatal_error_report(int error_number, char out[31]) {
  std::memcpy(out, "\r\nRun time error number: ", 25);
  out[25] = static_cast<char>('0' + error_number / 100 % 10);
  out[26] = static_cast<char>('0' + error_number / 10 % 10);
  out[27] = static_cast<char>('0' + error_number % 10);
  std::memcpy(out + 28, " \r\n", 3);
}

void fatal_error_report(int error_number) {
  if (close_down == nullptr) fail_start(error_number);
  char report[31];
  format_fatal_error_report(error_number, report);
  write_once(report_output, report, sizeof report);
  end_run(fatal_exit_status);
}

void show_note_on_standard_error(const char* text, std::size_t length) {
  write_once(output_stream::standard_error, text, length);
  write_once(output_stream::standard_error, "\n", 1);
}

}  // namespace litscan::classic
