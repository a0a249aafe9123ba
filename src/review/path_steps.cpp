/*
 * Builds the list of files to scan in up to three steps. read_file_list has to run before
 * walk_paths, which takes its starting points from options.paths; leave_out_unchanged_files then
 * thins out the list that the walk filled.
 */
#include "review/path_steps.h"

#include "review/sys/error_text.h"
#include "review/sys/symbolic_link.h"
#include "review/sys/whole_file.h"
#include "review/walk/file_list.h"
#include "review/walk/tree_walk.h"

namespace litscan::review {

bool walk_paths(const review_options& options, const path_base& base, path_list& paths) {
  const walk_settings settings{&options.patterns, options.hidden, &base, options.follow_links};
  // An empty list is not the same as no list: the loop below then adds nothing, and the current
  // directory is not walked instead.
  if (options.paths.empty() && !options.list) return add_named_path(".", settings, paths);
  for (const std::string& path : options.paths) {
    // A list is made from a change, and a link that the change adds must not lead the
    // run out of the tree.
    if (options.list && !options.follow_links && read_link(path.c_str()).ok()) continue;
    if (!add_named_path(path, settings, paths)) return false;
  }
  return true;
}

// A failed read returns before options.paths or inputs is changed; a successful one replaces the
// paths already there.
bool read_file_list(review_options& options, run_inputs& inputs, std::string& message) {
  const sys_result<std::string> text = read_whole_file(options.list_file);
  if (!text.ok()) {
    message = options.list_file + ": " + error_reason(text.error());
    return false;
  }
  options.paths = split_file_list(text.value(), *options.list);
  if (options.list_file != "-") inputs.add(options.list_file);
  return true;
}

std::size_t leave_out_unchanged_files(const changed_lines& changes, path_list& paths) {
  return paths.drop_files_if(
      [&changes](const path_entry& entry) { return !changes.of(entry.root).any(); });
}

}  // namespace litscan::review
