/*
 * Settles the two directories that root paths are made from. The working directory comes first,
 * because the search for a marker starts there when no root is given. A given root is resolved
 * instead of searched for, and when that fails base already holds the working directory but no new
 * root.
 */
#include "review/walk/project_root.h"

#include "review/sys/directory_paths.h"
#include "review/sys/error_text.h"

namespace litscan::review {

namespace {

// The nearest directory from start up that marks a project, else start itself.
std::string marked_directory(const std::string& start) {
  std::string directory = start;
  for (;;) {
    if (holds_entry(directory, ".litscan.toml") || holds_entry(directory, ".git")) return directory;
    const std::size_t slash = directory.find_last_of('/');
    if (slash == std::string::npos || directory == "/") return start;
    // From "/r/app" the cut at the last "/" gives "/r"; there the slash is at 0, so one character
    // is kept and "/" itself is still looked at before the search gives up.
    directory.resize(slash == 0 ? 1 : slash);
  }
}

}  // namespace

bool find_path_base(const std::optional<std::string>& given_root, path_base& base,
                    std::string& message) {
  const sys_result<std::string> working = working_directory();
  if (!working.ok()) {
    message = "cannot find the working directory (" + error_reason(working.error()) + ")";
    return false;
  }
  base.working_directory = working.value();
  if (!given_root) {
    base.root = marked_directory(base.working_directory);
    return true;
  }
  const sys_result<std::string> root = real_directory(given_root->c_str());
  if (!root.ok()) {
    message = "invalid --root '" + *given_root + "' (" + error_reason(root.error()) + ")";
    return false;
  }
  base.root = root.value();
  return true;
}

}  // namespace litscan::review
