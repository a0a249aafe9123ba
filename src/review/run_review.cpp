#include "review/run_review.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "common/break_signals.h"
#include "review/baseline/baseline_file.h"
#include "review/changes/change_request.h"
#include "review/config_file.h"
#include "review/exit_status.h"
#include "review/help_text.h"
#include "review/job_summary_step.h"
#include "review/output/checkstyle_format.h"
#include "review/output/csv_format.h"
#include "review/output/empty_run.h"
#include "review/output/file_report_writer.h"
#include "review/output/github_format.h"
#include "review/output/gitlab_format.h"
#include "review/output/json_format.h"
#include "review/output/output_sink.h"
#include "review/output/run_modes.h"
#include "review/output/sarif_format.h"
#include "review/output/sarif_size.h"
#include "review/output/text_format.h"
#include "review/output_steps.h"
#include "review/path_steps.h"
#include "review/review_options.h"
#include "review/scan_pool/scan_pool.h"
#include "review/sys/error_text.h"
#include "review/sys/message_line.h"
#include "review/sys/pipe_size.h"
#include "review/sys/processors.h"
#include "review/sys/terminal.h"
#include "review/sys/write_all.h"
#include "review/walk/path_display.h"
#include "review/walk/project_root.h"
#include "review/walk/tree_walk.h"

namespace litscan::review {

namespace {

// Writes a message line that holds names as they were given: a line that is not
// valid UTF-8 is shown decoded as ISO-8859-1, as such a path is everywhere else.
void write_named_message_line(std::string_view text) {
  std::string shown;
  append_shown_path(shown, text);
  write_message_line(shown);
}

int usage_error(const std::string& message) {
  write_named_message_line("litscan: " + message);
  write_message_line("Try 'litscan --help'.");
  return status_trouble;
}

// Tells that memory ran out, without asking for any more to do so.
int out_of_memory() {
  (void)write_all(standard_error, "litscan: out of memory\n");
  return status_trouble;
}

// "litscan: NAME: REASON" for an output that cannot be written.
int output_failure(std::string_view name, std::string_view reason) {
  write_named_message_line("litscan: " + std::string(name) + ": " + std::string(reason));
  return status_trouble;
}

// Writes the help or version text on standard output.
int show(std::string_view text) {
  output_sink out(standard_output);
  out.write(text);
  switch (out.flush()) {
    case write_status::written:
      return status_clean;
    case write_status::interrupted:
      return status_break;
    case write_status::failed:
      break;
  }
  return output_failure("standard output", error_reason(out.error()));
}

// to_standard_output: the output goes to standard output, which may be a terminal.
std::shared_ptr<report_format> make_format(const review_options& options,
                                           const empty_run_notice& notice, bool to_standard_output,
                                           const run_modes& modes) {
  switch (options.format) {
    case output_format::json:
      return std::make_shared<json_format>(modes);
    case output_format::csv:
      return std::make_shared<csv_format>();
    case output_format::sarif:
      return std::make_shared<sarif_format>(notice, modes);
    case output_format::github:
      return std::make_shared<github_format>(notice);
    case output_format::gitlab:
      return std::make_shared<gitlab_format>();
    case output_format::checkstyle:
      return std::make_shared<checkstyle_format>();
    case output_format::text:
      break;
  }
  // Colour and control pictures are for a terminal, which only standard output may be.
  const bool terminal = to_standard_output && is_terminal(standard_output);
  text_style style;
  style.colour = options.colour == colour_choice::always ||
                 (options.colour == colour_choice::automatic && terminal);
  style.controls = terminal ? control_form::pictures : control_form::escapes;
  return std::make_shared<text_format>(style);
}

// What the scanning threads need: the files, how to read and filter them, the format.
std::shared_ptr<scan_job> make_job(review_options& options, baseline_entries baseline,
                                   std::shared_ptr<const report_format> format) {
  auto job = std::make_shared<scan_job>();
  if (!options.encoding.empty()) job->settings.decoding = source_decoding(options.encoding);
  job->settings.lexing = options.lexing;
  job->settings.whole_file_patterns = std::move(options.whole_file_patterns);
  job->settings.filter = std::move(options.filter);
  job->settings.baseline = std::move(baseline);
  job->format = std::move(format);
  return job;
}

// Scans the job's files and writes their report to out, the format's start and end
// around it, keeping the counts in summary (whose count of unchanged files the caller
// gives). Returns status_clean when all is
// written, else the exit status, a failure having been told.
int scan_and_write(std::shared_ptr<scan_job> job, unsigned jobs, report_format& format,
                   const empty_run_notice& notice, std::string_view output_name, output_sink& out,
                   run_summary& summary) {
  file_report_writer writer(format, out);
  format.write_start(out);
  const pool_outcome outcome = scan_in_order(
      std::move(job), jobs, [&writer](const file_report& file, std::string_view bytes) {
        return writer.write(file, bytes);
      });
  const std::uint64_t unchanged = summary.unchanged;
  summary = writer.summary();
  summary.unchanged = unchanged;
  if (outcome == pool_outcome::no_threads) {
    write_message_line("litscan: cannot start a thread to scan with");
    return status_trouble;
  }
  if (outcome == pool_outcome::out_of_memory) return out_of_memory();
  if (outcome == pool_outcome::finished) {
    // After the diagnostics, which go out first where stdout and stderr meet, and
    // before any failure to write the output.
    if (empty_run_notice::applies(summary)) {
      out.flush();
      write_named_message_line(notice.message_line());
    }
    format.write_end(summary, out);
    out.flush();
  }
  if (break_requested() || out.status() == write_status::interrupted) return status_break;
  if (out.status() == write_status::failed)
    return output_failure(output_name, error_reason(out.error()));
  return status_clean;
}

// Puts the output in FILE's place once it is on disk; a break that comes while it
// is flushed still leaves FILE as it was.
int replace_output(output_destination& destination, std::string_view output_name) {
  std::string reason;
  if (!destination.sync(reason)) return output_failure(output_name, reason);
  if (break_requested()) return status_break;
  if (!destination.put_in_place(reason)) return output_failure(output_name, reason);
  return status_clean;
}

// Finds the changed lines of --diff or --diff-file, when one is given; false, with
// the message, when git fails or the diff cannot be read (a break that came meanwhile,
// which git may have got too, is no fault of git's). A diff file is an input.
bool find_changes(const review_options& options, const path_base& base, run_inputs& inputs,
                  std::optional<changed_lines>& changes, run_modes& modes, std::string& message) {
  if (options.changes == change_source::none) return true;
  if (options.changes == change_source::diff_file && options.changes_from != "-")
    inputs.add(options.changes_from);
  return find_changed_lines(options.changes, options.changes_from, base, changes.emplace(),
                            modes.diff, message);
}

// Reads the config file into options and notes it among the inputs; status_clean, or
// the exit status of its usage error or of a break.
int take_config_file(const path_base& base, review_options& options, run_inputs& inputs,
                     run_modes& modes) {
  std::string reason;
  std::optional<config_file_read> config;
  if (!read_config_file(base, options, config, reason)) {
    // A break while a fifo is opened or read is no fault of the file.
    if (break_requested()) return status_break;
    return usage_error(reason);
  }
  if (!config) return status_clean;
  inputs.add(config->path);
  modes.config = config->root_path;
  return status_clean;
}

int review(review_options& options) {
  // The root and the baseline first, then the output file: a usage error leaves
  // FILE untouched.
  path_base base;
  std::string reason;
  run_inputs inputs;  // the files the run names or reads, which the -o FILE must not be
  if (!find_path_base(options.root, base, reason)) return usage_error(reason);
  run_modes modes;
  if (const int status = take_config_file(base, options, inputs, modes); status != status_clean)
    return status;
  if (options.list && !read_file_list(options, inputs, reason))
    return break_requested() ? status_break : usage_error(reason);
  baseline_entries baseline;
  // A break while an input is opened or read (a fifo, a hung mount) is no fault of it.
  if (options.baseline && !read_baseline_file(*options.baseline, baseline, reason))
    return break_requested() ? status_break : usage_error(*options.baseline + ": " + reason);
  std::optional<changed_lines> changes;
  if (!find_changes(options, base, inputs, changes, modes, reason))
    return break_requested() ? status_break : usage_error(reason);
  path_list paths;
  if (!walk_paths(options, base, paths)) return status_break;
  for (const std::string& path : options.paths) inputs.add(path);
  output_destination destination;
  switch (prepare_output(options.output, inputs, paths, destination, reason)) {
    case output_step::ready:
      break;
    case output_step::is_input:
      return usage_error(*options.output + ": the output file is also an input");
    case output_step::failed:
      return output_failure(*options.output, reason);
    case output_step::interrupted:
      return status_break;
  }
  const std::string output_name = options.output.value_or("standard output");
  const empty_run_notice notice{no_files_text(options.patterns.include_patterns()),
                                options.allow_empty};
  const std::shared_ptr<report_format> format =
      make_format(options, notice, destination.way() == output_way::standard_output, modes);
  std::shared_ptr<scan_job> job = make_job(options, std::move(baseline), format);
  job->paths = std::move(paths);
  run_summary summary;
  if (changes) summary.unchanged = leave_out_unchanged_files(*changes, job->paths);
  job->settings.changes = std::move(changes);
  if (destination.way() == output_way::standard_output) grow_pipe(standard_output);
  output_sink out(destination.descriptor());
  const unsigned processors = online_processors();
  const unsigned jobs = scanning_threads(options.jobs != 0 ? options.jobs : processors, processors);
  int status = scan_and_write(std::move(job), jobs, *format, notice, output_name, out, summary);
  if (status == status_clean) status = replace_output(destination, output_name);
  if (status != status_clean) return status;
  if (options.format == output_format::sarif) {
    const std::string warning = sarif_size_warning(sarif_results(summary));
    if (!warning.empty()) write_message_line("litscan: " + warning);
  }
  if (options.format == output_format::github)
    append_job_summary(static_cast<const github_format&>(*format), summary);
  if (options.stats)
    write_named_message_line(stats_line(summary) +
                             (modes.config ? "; config " + *modes.config : ""));
  return notice.fails(summary) ? status_trouble : exit_status(summary, options.exit_zero);
}

// Runs the command line's request.
int run_command_line(int argc, char** argv) {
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
  guard_output_signals(options.output);
  return review(options);
}

}  // namespace

int run_review(int argc, char** argv) {
  // A closed output pipe ends the run at once and quietly, as for any filter.
  take_over_break_signals(closed_pipe::ends_the_process);
  try {
    return run_command_line(argc, argv);
  } catch (const std::bad_alloc&) {
    // The unwinding has removed the -o temporary file and stopped the scan.
    return out_of_memory();
  }
}

}  // namespace litscan::review
