#include "review/sys/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "review/sys/long_path.h"

namespace litscan::review {

sys_result<int> open_source(const char* path) {
  return open_long_path(AT_FDCWD, path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

sys_result<walked_source> open_walked_source(const char* path, bool through_link) {
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (through_link ? 0 : O_NOFOLLOW);
  const sys_result<int> opened = open_long_path(AT_FDCWD, path, flags);
  // O_NOFOLLOW fails a symbolic link put at the name with ELOOP: no regular file.
  if (!opened.ok() && opened.error() == ELOOP && !through_link) return walked_source{};
  if (!opened.ok()) return sys_error{opened.error()};
  const int descriptor = opened.value();
  struct stat status;
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;
    close(descriptor);
    return sys_error{error};
  }
  if (!S_ISREG(status.st_mode)) {
    close(descriptor);
    return walked_source{};
  }
  // The file was opened with no status flag but O_NONBLOCK: setting none clears it.
  if (fcntl(descriptor, F_SETFL, 0) != 0) {
    const int error = errno;
    close(descriptor);
    return sys_error{error};
  }
  return walked_source{descriptor, true};
}

void close_source(int descriptor) {
  close(descriptor);
}

}  // namespace litscan::review
