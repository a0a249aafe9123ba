#include "review/sys/long_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace litscan::review {

namespace {

// Opens the directory that the first `length` bytes of path name, from base.
sys_result<int> open_leading_directory(int base, const char* path, std::size_t length) {
  const std::string leading = length == 0 ? std::string("/") : std::string(path, length);
  const int descriptor = openat(base, leading.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return sys_error{errno};
  return descriptor;
}

}  // namespace

sys_result<int> open_long_path(int base, const char* path, int flags) {
  // The directory opened last, closed once the next one is open.
  int anchor = -1;
  int from = base;
  while (std::strlen(path) >= PATH_MAX) {
    // The longest run of whole components that open(2) still takes.
    const char* cut = static_cast<const char*>(memrchr(path, '/', PATH_MAX - 1));
    if (cut == nullptr) break;  // one component longer than PATH_MAX: open(2) says so
    const sys_result<int> opened =
        open_leading_directory(from, path, static_cast<std::size_t>(cut - path));
    if (anchor >= 0) close(anchor);
    if (!opened.ok()) return opened;
    anchor = from = opened.value();
    path = cut + 1;
  }
  const int descriptor = openat(from, path, flags);
  const int error = errno;
  if (anchor >= 0) close(anchor);
  if (descriptor < 0) return sys_error{error};
  return descriptor;
}

sys_result<node_status> long_path_status(const char* path) {
  const sys_result<node_status> found = entry_status(working_directory_descriptor, path, true);
  if (found.ok() || found.error() != ENAMETOOLONG) return found;
  const sys_result<int> opened =
      open_long_path(working_directory_descriptor, path, O_PATH | O_CLOEXEC);
  if (!opened.ok()) return sys_error{opened.error()};
  const sys_result<node_status> status = open_node_status(opened.value());
  close(opened.value());
  return status;
}

}  // namespace litscan::review
