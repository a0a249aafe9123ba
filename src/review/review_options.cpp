#include "review/review_options.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "review/option_choices.h"
#include "review/option_errors.h"
#include "review/read/line_reader.h"

namespace litscan::review {

namespace {

// The codes of the options that have no short form.
enum : int {
  include_code = 256,
  exclude_code,
  hidden_code,
  source_format_code,
  whole_file_code,
  decimal_point_code,
  skip_code,
  ignore_code,
  exit_zero_code,
  stats_code,
  colour_code,
  encoding_code,
  baseline_code,
  root_code,
  allow_empty_code,
  diff_code,
  diff_file_code,
  files_from_code,
  files0_from_code,
  config_code,
  no_config_code,
  no_baseline_code,
};

// "-" first: paths come back in place (code 1), also under POSIXLY_CORRECT, so that
// options and paths mix. ":" next: a missing value comes back as ':'.
constexpr char short_options[] = "-:Rf:o:j:LhV";

constexpr option long_options[] = {
    {"recursive", no_argument, nullptr, 'R'},
    {"format", required_argument, nullptr, 'f'},
    {"output", required_argument, nullptr, 'o'},
    {"include", required_argument, nullptr, include_code},
    {"exclude", required_argument, nullptr, exclude_code},
    {"hidden", no_argument, nullptr, hidden_code},
    {"follow", no_argument, nullptr, 'L'},
    {"source-format", required_argument, nullptr, source_format_code},
    {"whole-file", optional_argument, nullptr, whole_file_code},
    {"decimal-point", required_argument, nullptr, decimal_point_code},
    {"skip", required_argument, nullptr, skip_code},
    {"ignore", required_argument, nullptr, ignore_code},
    {"baseline", required_argument, nullptr, baseline_code},
    {"no-baseline", no_argument, nullptr, no_baseline_code},
    {"config", required_argument, nullptr, config_code},
    {"no-config", no_argument, nullptr, no_config_code},
    {"root", required_argument, nullptr, root_code},
    {"allow-empty", no_argument, nullptr, allow_empty_code},
    {"diff", required_argument, nullptr, diff_code},
    {"diff-file", required_argument, nullptr, diff_file_code},
    {"files-from", required_argument, nullptr, files_from_code},
    {"files0-from", required_argument, nullptr, files0_from_code},
    {"exit-zero", no_argument, nullptr, exit_zero_code},
    {"jobs", required_argument, nullptr, 'j'},
    {"stats", no_argument, nullptr, stats_code},
    {"color", required_argument, nullptr, colour_code},
    {"encoding", required_argument, nullptr, encoding_code},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The message of a bad value: what is wrong, the value, and what would do.
std::string bad_value(std::string_view what, std::string_view value, std::string_view hint) {
  std::string message = "invalid " + std::string(what) + " '" + std::string(value) + "'";
  if (!hint.empty()) message += " (" + std::string(hint) + ")";
  return message;
}

// Takes an option whose value, if it has one, is never wrong; false for any other.
bool take_setting(int code, std::string_view value, review_options& options) {
  switch (code) {
    case 'R':
      return true;  // a review run walks its paths anyway
    case 'o':
      options.output = value;
      return true;
    case exclude_code:
      options.patterns.add_exclude(value);
      return true;
    case hidden_code:
      options.hidden = true;
      return true;
    case 'L':
      options.follow_links = true;
      return true;
    case ignore_code:
      options.filter.add_ignore(value);
      return true;
    case baseline_code:
      options.baseline = value;
      return true;
    case no_baseline_code:
      options.baseline.reset();
      return true;
    case config_code:
      options.config = value;
      options.no_config = false;
      return true;
    case no_config_code:
      options.config.reset();
      options.no_config = true;
      return true;
    case root_code:
      options.root = value;
      return true;
    case allow_empty_code:
      options.allow_empty = true;
      return true;
    case diff_code:
    case diff_file_code:
      options.changes = code == diff_code ? change_source::git : change_source::diff_file;
      options.changes_from = value;
      return true;
    case files_from_code:
    case files0_from_code:
      options.list = code == files_from_code ? list_separator::line_end : list_separator::nul;
      options.list_file = value;
      return true;
    case exit_zero_code:
      options.exit_zero = true;
      return true;
    case stats_code:
      options.stats = true;
      return true;
    default:
      return false;
  }
}

// Takes an option whose value is checked; false, with the message, for a bad value.
bool take_checked_option(int code, std::string_view value, review_options& options,
                         std::string& message) {
  switch (code) {
    case 'f':
      if (pick(value, format_choices, options.format)) return true;
      message =
          bad_value("format", value, "use text, json, csv, sarif, github, gitlab or checkstyle");
      return false;
    case whole_file_code:
      if (!value.ends_with('/')) {
        options.whole_file_patterns.emplace_back(value);
        return true;
      }
      message =
          bad_value("--whole-file pattern", value, "only directories match a pattern ending in /");
      return false;
    case include_code:
      if (options.patterns.add_include(value)) return true;
      message =
          bad_value("--include pattern", value, "only directories match a pattern ending in /");
      return false;
    case source_format_code:
      if (pick(value, source_format_choices, options.lexing.format)) return true;
      message = bad_value("source format", value, "use fixed or free");
      return false;
    case decimal_point_code:
      if (pick(value, decimal_point_choices, options.lexing.decimal_comma)) return true;
      message = bad_value("decimal point", value, "use period or comma");
      return false;
    case skip_code:
      if (options.filter.add_skip(value)) return true;
      message = bad_value("--skip list", value, "each item must be subscript or exec");
      return false;
    case 'j':
      if (parse_jobs(value, options.jobs)) return true;
      message = bad_value("number of jobs", value, "use a whole number of 1 or more");
      return false;
    case colour_code:
      if (pick(value, colour_choices, options.colour)) return true;
      message = bad_value("--color choice", value, "use auto, always or never");
      return false;
    case encoding_code:
      if (encoding_is_known(value)) {
        options.encoding = value;
        return true;
      }
      message = bad_value("encoding", value, "iconv cannot decode it");
      return false;
  }
  return true;
}

// Takes one option and its value; false, with the message, for a bad value.
bool take_option(int code, const char* argument, review_options& options, std::string& message) {
  const std::string_view value = argument != nullptr ? argument : "";
  // Only --whole-file=GLOB gives --whole-file a value: a bare one reads every file whole.
  if (code == whole_file_code && argument == nullptr) {
    options.lexing.whole_file = true;
    return true;
  }
  return take_setting(code, value, options) || take_checked_option(code, value, options, message);
}

// The message when the options ask for paths twice, or for standard input twice.
std::string conflicting_inputs(const review_options& options) {
  if (options.list && !options.paths.empty())
    return "paths cannot be given together with a file list (--files-from, --files0-from)";
  const bool diff_reads_input =
      options.changes == change_source::diff_file && options.changes_from == "-";
  if (options.list && options.list_file == "-" && diff_reads_input)
    return "standard input can be read once: give '-' to --diff-file or to the file list, not both";
  return {};
}

// The long option of that code.
const option* option_with_code(int code) {
  for (const option& entry : long_options)
    if (entry.name != nullptr && entry.val == code) return &entry;
  return nullptr;
}

// Notes that the command line gave the option of that code.
void note_given(int code, review_options& options) {
  if (code == no_baseline_code) code = baseline_code;
  if (const option* given = option_with_code(code); given != nullptr)
    options.given.emplace(given->name);
}

}  // namespace

bool take_config_value(std::string_view name, std::optional<std::string_view> value,
                       review_options& options) {
  for (const option& entry : long_options) {
    if (entry.name == nullptr || entry.name != name) continue;
    std::string unused_message;
    const std::string argument(value.value_or(""));
    return take_option(entry.val, value ? argument.c_str() : nullptr, options, unused_message);
  }
  return false;
}

command_line_outcome parse_review_command_line(int argc, char** argv, review_options& options,
                                               std::string& message) {
  // getopt's own messages would name the program by argv[0]; these name it litscan.
  opterr = 0;
  optind = 0;  // a fresh start, also for a second command line in the same process
  for (;;) {
    // The argument that the next option comes from, for the messages.
    const char* element = argv[optind < 1 ? 1 : optind];
    const int code = getopt_long(argc, argv, short_options, long_options, nullptr);
    if (code == -1) break;
    if (code == 1) {
      options.paths.emplace_back(optarg);
    } else if (code == 'h') {
      return command_line_outcome::help;
    } else if (code == 'V') {
      return command_line_outcome::version;
    } else if (code == '?' || code == ':') {
      message = option_error_message(code == ':', optopt, element, long_options);
      return command_line_outcome::usage_error;
    } else if (!take_option(code, optarg, options, message)) {
      return command_line_outcome::usage_error;
    } else {
      note_given(code, options);
    }
  }
  // The paths after "--".
  for (int i = optind; i < argc; ++i) options.paths.emplace_back(argv[i]);
  message = conflicting_inputs(options);
  return message.empty() ? command_line_outcome::run : command_line_outcome::usage_error;
}

}  // namespace litscan::review
