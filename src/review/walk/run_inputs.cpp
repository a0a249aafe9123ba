#include "review/walk/run_inputs.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "review/sys/long_path.h"
#include "review/sys/new_file.h"

namespace litscan::review {

namespace {

// What path leads to, also when it is longer than the system takes at once.
sys_result<node_status> status_of(const std::string& path) {
  const sys_result<node_status> found =
      entry_status(working_directory_descriptor, path.c_str(), true);
  if (found.ok() || found.error() != ENAMETOOLONG) return found;
  const sys_result<int> opened =
      open_long_path(working_directory_descriptor, path.c_str(), O_PATH | O_CLOEXEC);
  if (!opened.ok()) return sys_error{opened.error()};
  const sys_result<node_status> status = open_node_status(opened.value());
  close_file(opened.value());
  return status;
}

bool is_file(const sys_result<node_status>& found, const node_status& file) {
  return found.ok() && found.value().kind != node_kind::directory &&
         found.value().device == file.device && found.value().inode == file.inode;
}

}  // namespace

bool run_inputs::include(const node_status& file, const path_list& walked) const {
  for (const std::string& path : paths_)
    if (is_file(status_of(path), file)) return true;
  std::string path;
  for (std::size_t i = 0; i < walked.size(); ++i) {
    const path_entry entry = walked[i];
    if (entry.state != path_state::file) continue;
    path.assign(entry.opened);
    if (is_file(status_of(path), file)) return true;
  }
  return false;
}

}  // namespace litscan::review
