#include "review/run_review.h"

#include <memory>
#include <string>

#include "review/help_text.h"
#include "review/output/json_format.h"
#include "review/output/output_sink.h"
#include "review/output/report_writer.h"
#include "review/output/text_format.h"
#include "review/review_options.h"
#include "review/scan_pool.h"
#include "review/walk/file_access.h"
#include "review/walk/tree_walk.h"
#include "runtime/break_signals.h"

namespace litscan::review {

namespace {

// What the output is called in a message about it.
constexpr std::string_view output_name = "standard output";

int usage_error(const std::string& message) {
  write_message_line("litscan: " + message);
  write_message_line("Try 'litscan --help'.");
  return status_trouble;
}

int output_failure(int error) {
  write_message_line("litscan: " + std::string(output_name) + ": " + error_reason(error));
  return status_trouble;
}

// Writes the help or version text on standard output.
int show(std::string_view text) {
  output_sink out(standard_output);
  out.write(text);
  if (out.flush()) return status_clean;
  return break_requested() ? status_break : output_failure(out.error());
}

std::shared_ptr<report_format> make_format(const review_options& options) {
  if (options.format == output_format::json) return std::make_shared<json_format>();
  const bool terminal = is_terminal(standard_output);
  text_style style;
  style.colour = options.colour == colour_choice::always ||
                 (options.colour == colour_choice::automatic && terminal);
  style.control_pictures = terminal;
  return std::make_shared<text_format>(style);
}

// Walks the named paths ("." when none is named) into the list; false after a break.
bool walk_paths(const review_options& options, path_list& paths) {
  const walk_settings settings{&options.patterns, options.hidden};
  if (options.paths.empty()) return add_named_path(".", settings, paths);
  for (const std::string& path : options.paths)
    if (!add_named_path(path, settings, paths)) return false;
  return true;
}

// What the scanning threads need: the files, how to read and filter them, the format.
std::shared_ptr<scan_job> make_job(review_options& options,
                                   std::shared_ptr<const report_format> format) {
  auto job = std::make_shared<scan_job>();
  if (!options.encoding.empty()) job->settings.decoding = source_decoding(options.encoding);
  job->settings.lexing = options.lexing;
  job->settings.filter = std::move(options.filter);
  job->format = std::move(format);
  return job;
}

int review(review_options& options) {
  const std::shared_ptr<report_format> format = make_format(options);
  std::shared_ptr<scan_job> job = make_job(options, format);
  if (!walk_paths(options, job->paths)) return status_break;

  output_sink out(standard_output);
  report_writer writer(*format, out);
  format->write_start(out);
  const unsigned jobs = options.jobs != 0 ? options.jobs : online_processors();
  const pool_outcome outcome = scan_in_order(
      std::move(job), jobs, [&writer](const file_report& file, std::string_view bytes) {
        return writer.write(file, bytes);
      });
  if (outcome == pool_outcome::no_threads) {
    write_message_line("litscan: cannot start a thread to scan with");
    return status_trouble;
  }
  if (outcome == pool_outcome::finished) {
    format->write_end(writer.summary(), out);
    out.flush();
  }
  if (break_requested()) return status_break;
  if (out.error() != 0) return output_failure(out.error());
  if (options.stats) write_message_line(stats_line(writer.summary()));
  return exit_status(writer.summary(), options.exit_zero);
}

}  // namespace

bool is_review_run(int argc, char** argv) {
  return argc > 1 && argv[1][0] == '-';
}

int run_review(int argc, char** argv) {
  // A closed output pipe ends the run at once and quietly, as for any filter.
  take_over_break_signals(closed_pipe::ends_the_process);
  review_options options;
  std::string message;
  switch (parse_review_command_line(argc, argv, options, message)) {
    case command_line_outcome::help:
      return show(help_text());
    case command_line_outcome::version:
      return show(version_text());
    case command_line_outcome::usage_error:
      return usage_error(message);
    case command_line_outcome::run:
      break;
  }
  return review(options);
}

}  // namespace litscan::review
