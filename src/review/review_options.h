#pragma once
// The review run's command line: its options and paths, parsed the GNU way with
// getopt_long, from left to right.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "review/changes/change_request.h"
#include "review/lex/finding_filter.h"
#include "review/lex/lexer.h"
#include "review/walk/file_list.h"
#include "review/walk/file_patterns.h"
#include "review/walk/path_pattern.h"

namespace litscan::review {

enum class output_format : std::uint8_t { text, json, csv, sarif, github, gitlab, checkstyle };
enum class colour_choice : std::uint8_t { automatic, always, never };

struct review_options {
  output_format format = output_format::text;
  std::optional<std::string> output;    // -o FILE; none: standard output
  std::optional<std::string> baseline;  // --baseline FILE
  std::optional<std::string> config;    // --config FILE; none: .litscan.toml at the root
  bool no_config = false;               // --no-config: read no config file
  std::optional<std::string> root;      // --root DIR; none: found from the working directory
  file_patterns patterns;
  bool hidden = false;
  bool follow_links = false;  // -L: follow the symbolic links met in a walk
  lexer_options lexing;
  std::vector<path_pattern> whole_file_patterns;  // --whole-file=GLOB, in their order
  finding_filter filter;
  bool exit_zero = false;
  bool allow_empty = false;  // a run that scans no file warns instead of failing
  unsigned jobs = 0;         // 0: as many as there are processors online
  bool stats = false;
  colour_choice colour = colour_choice::automatic;
  std::string encoding;                         // empty: the default decoding
  change_source changes = change_source::none;  // --diff or --diff-file, the last given
  std::string changes_from;                     // its REV or FILE
  std::vector<std::string> paths;               // in the order given
  // --files-from or --files0-from, the last given: the paths come from list_file.
  std::optional<list_separator> list;
  std::string list_file;
  // The long names of the options the command line gave, which replace the config
  // file's keys of those names; --no-baseline counts as "baseline".
  std::set<std::string, std::less<>> given;
};

enum class command_line_outcome : std::uint8_t {
  run,          // the options are taken: scan the paths
  help,         // --help came first: show the help text
  version,      // --version came first: show the version
  usage_error,  // a bad option, a missing value or a bad value: message says which
};

// Takes the arguments after the program's name, left to right, into options; stops
// at --help, --version or the first error, whose one-line message (without the
// "litscan: " before it) goes into message.
command_line_outcome parse_review_command_line(int argc, char** argv, review_options& options,
                                               std::string& message);

// Takes the value of a config file's key as the long option of that name takes it,
// none standing for the option given without a value; false when the option would
// refuse the value. The key must be the name of a long option.
bool take_config_value(std::string_view name, std::optional<std::string_view> value,
                       review_options& options);

}  // namespace litscan::review
