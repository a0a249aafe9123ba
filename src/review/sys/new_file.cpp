/*
 * Creates, closes, renames and removes files for writing, and looks up processes by id. Both
 * opening functions hand the caller a descriptor, which one of the closing functions must then
 * release.
 */
#include "review/sys/new_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace litscan::review {

sys_result<int> create_new_file(const char* path) {
  // O_EXCL makes an existing path, even a dangling link, fail with EEXIST, so no other file is
  // overwritten.
  const int descriptor = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return sys_error{errno};
  return descriptor;
}

sys_result<> sync_and_close(int descriptor) {
  int error = 0;
  if (fsync(descriptor) != 0) error = errno;
  // The close runs even after a failed fsync, so the descriptor is not leaked, and the earlier
  // error is the one reported.
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error != 0) return sys_error{error};
  return {};
}

sys_result<> close_written(int descriptor) {
  if (close(descriptor) != 0) return sys_error{errno};
  return {};
}

void close_file(int descriptor) {
  close(descriptor);
}

sys_result<> rename_over(const char* from, const char* to) {
  if (std::rename(from, to) != 0) return sys_error{errno};
  return {};
}

void remove_file(const char* path) {
  unlink(path);
}

sys_result<int> open_for_writing(const char* path) {
  const int descriptor = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor < 0) return sys_error{errno};
  return descriptor;
}

long process_id() {
  return static_cast<long>(getpid());
}

bool process_exists(long id) {
  // Signal 0 checks the process without sending anything; EPERM means it exists.
  return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace litscan::review
