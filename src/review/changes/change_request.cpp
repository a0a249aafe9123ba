/*
 * Turns a diff file or a git revision into added lines and records their origin in mode. Both ways
 * end in read_unified_diff. The source is set before anything can fail, the other fields of mode
 * only once the input has been accepted.
 */
#include "review/changes/change_request.h"

#include "review/changes/git_changes.h"
#include "review/changes/unified_diff.h"
#include "review/sys/error_text.h"
#include "review/sys/whole_file.h"
#include "review/walk/path_display.h"

namespace litscan::review {

namespace {

// The diff's paths are relative to the root: the root stands for the working directory.
path_base at_root(const path_base& base) {
  return {base.root, base.root};
}

bool read_diff_file(const std::string& file, const path_base& base, changed_lines& changes,
                    change_mode& mode, std::string& message) {
  const sys_result<std::string> text = read_whole_file(file);
  if (!text.ok()) {
    message = file + ": " + error_reason(text.error());
    return false;
  }
  // An empty file passes as a diff that changes nothing; only text without any file line is
  // refused.
  if (read_unified_diff(text.value(), at_root(base), changes) == diff_reading::not_a_diff) {
    message = file + ": not a unified diff";
    return false;
  }
  // Unlike the names inside the diff, the file's own name is resolved with the run's unchanged
  // base.
  if (file == "-")
    mode.file = "-";
  else
    append_shown_path(mode.file, make_root_path(base, file));
  return true;
}

}  // namespace

bool find_changed_lines(change_source source, const std::string& argument, const path_base& base,
                        changed_lines& changes, change_mode& mode, std::string& message) {
  mode.source = source;
  if (source == change_source::diff_file)
    return read_diff_file(argument, base, changes, mode, message);
  const git_diff asked = ask_git_for_diff(base.root, argument);
  if (asked.outcome != git_diff_outcome::done) {
    message = git_diff_failure_message(asked, argument);
    return false;
  }
  mode.rev = argument;
  mode.merge_base = asked.merge_base;
  // Git was run in the root with --relative, so its names start there and at_root fits them too.
  read_unified_diff(asked.diff, at_root(base), changes);
  return true;
}

}  // namespace litscan::review
