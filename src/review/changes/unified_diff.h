#pragma once
// The reader of unified diffs, as git diff and diff -u write them: which lines each
// new file adds.

#include <cstdint>
#include <string>
#include <string_view>

#include "review/changes/changed_lines.h"
#include "review/walk/root_path.h"

namespace litscan::review {

enum class diff_reading : std::uint8_t {
  read,        // the diff's added lines are in the changed lines
  not_a_diff,  // the text is not empty, yet has neither a "+++ " nor a "diff --git" line
};

// Reads text, a unified diff whose paths are relative to the root of base, into
// changes, each new file by its root path; changes is finished afterwards.
diff_reading read_unified_diff(std::string_view text, const path_base& base,
                               changed_lines& changes);

// The name of a "+++ " line's rest: unquoted as git quotes names, or up to the first
// TAB; empty for /dev/null. One leading "b/" is dropped.
std::string new_file_name(std::string_view rest);

}  // namespace litscan::review
