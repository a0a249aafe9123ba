#pragma once
// What --diff=REV or --diff-file=FILE asks for, and finding its changed lines.

#include <cstdint>
#include <string>

#include "review/changes/changed_lines.h"
#include "review/walk/root_path.h"

namespace litscan::review {

// Where a run's changed lines come from.
enum class change_source : std::uint8_t {
  none,       // no changed-lines mode: every finding counts
  git,        // --diff=REV
  diff_file,  // --diff-file=FILE
};

// The changed-lines mode as the json summary and the sarif log record it.
struct change_mode {
  change_source source = change_source::none;
  std::string rev;         // --diff's REV
  std::string merge_base;  // as git printed it
  std::string file;        // --diff-file's FILE by its root path, or "-"
};

// Finds the changed lines of source for argument (REV or FILE) in the run's root.
// Returns false, with the one-line message of the usage error, when git fails or
// the diff cannot be read.
bool find_changed_lines(change_source source, const std::string& argument, const path_base& base,
                        changed_lines& changes, change_mode& mode, std::string& message);

}  // namespace litscan::review
