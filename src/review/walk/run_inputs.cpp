/*
 * Tells whether a file is among the run's inputs by device and inode, so that another spelling of
 * its path or a hard link to it is still recognised.
 */
#include "review/walk/run_inputs.h"

#include <string>

#include "review/sys/long_path.h"

namespace litscan::review {

namespace {

// A path whose status cannot be had matches nothing, so the search goes on to the next one.
bool is_file(const sys_result<node_status>& found, const node_status& file) {
  return found.ok() && found.value().kind != node_kind::directory &&
         found.value().device == file.device && found.value().inode == file.inode;
}

}  // namespace

bool run_inputs::include(const node_status& file, const path_list& walked) const {
  for (const std::string& path : paths_)
    if (is_file(long_path_status(path.c_str()), file)) return true;
  std::string path;
  for (std::size_t i = 0; i < walked.size(); ++i) {
    const path_entry entry = walked[i];
    if (entry.state != path_state::file) continue;
    path.assign(entry.opened);
    if (is_file(long_path_status(path.c_str()), file)) return true;
  }
  return false;
}

}  // namespace litscan::review
