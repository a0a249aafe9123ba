#include "classic/textio/platform_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "classic/textio/file_path.h"
#include "classic/textio/file_status.h"

namespace litscan::classic {

namespace {

// True when the directory part of path exists as a directory.
bool directory_part_exists(const char* path) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return true;
  char directory[path_room];
  const std::size_t length = slash == path ? 1 : static_cast<std::size_t>(slash - path);
  std::memcpy(directory, path, length);
  directory[length] = '\0';
  struct stat info {};
  return stat(directory, &info) == 0 && S_ISDIR(info.st_mode);
}

// Maps an errno of an open onto the text-file error numbers.
std::uint8_t open_error(int error, const char* path) {
  switch (error) {
    case ENOENT:
      return directory_part_exists(path) ? error_number::create_not_found
                                         : error_number::no_directory;
    case ENOTDIR:
      return error_number::no_directory;
    case EACCES:
    case EPERM:
    case EISDIR:
      return error_number::access_denied;
    case EROFS:
      return error_number::write_protected;
    case ENOSPC:
    case EFBIG:
      return error_number::disk_full;
    case EMFILE:
    case ENFILE:
      return error_number::too_many_files;
    case ENAMETOOLONG:
      return error_number::bad_name;
    case EWOULDBLOCK:
      return error_number::sharing_conflict;
    default:
      return error_number::other_failure;
  }
}

// Raises the open-file limit to its hard maximum; false when it was there already.
bool raise_open_file_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return false;
  limit.rlim_cur = limit.rlim_max;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// open(2), tried once more after raising the limit when too many files are open.
int open_with_retry(const char* path, int flags) {
  int descriptor = open(path, flags | O_CLOEXEC, 0666);
  if (descriptor < 0 && (errno == EMFILE || errno == ENFILE) && raise_open_file_limit())
    descriptor = open(path, flags | O_CLOEXEC, 0666);
  return descriptor;
}

open_outcome failed(int error, const char* path, int descriptor) {
  if (descriptor >= 0) close(descriptor);
  open_outcome outcome;
  outcome.error = open_error(error, path);
  return outcome;
}

}  // namespace

open_outcome platform_open_input(const char* path) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever; it is refused
  // below with every other file that is not a regular one.
  const int descriptor = open_with_retry(path, O_RDONLY | O_NONBLOCK);
  if (descriptor < 0) {
    if (errno == ENOENT && directory_part_exists(path)) {
      open_outcome outcome;
      outcome.not_found = true;
      return outcome;
    }
    return failed(errno, path, -1);
  }
  struct stat info {};
  if (fstat(descriptor, &info) != 0) return failed(errno, path, descriptor);
  // Linux lets open(2) succeed on a directory, a FIFO or a device; only a regular
  // file is read as text, the others are refused as a directory is.
  if (!S_ISREG(info.st_mode)) return failed(EISDIR, path, descriptor);
  if (flock(descriptor, LOCK_SH | LOCK_NB) != 0) return failed(errno, path, descriptor);
  open_outcome outcome;
  outcome.descriptor = descriptor;
  outcome.length = static_cast<std::uint64_t>(info.st_size);
  return outcome;
}

open_outcome platform_open_output(const char* path) {
  // Emptied only once the lock is held, so a second run cannot wipe a report in use.
  // O_NOFOLLOW: a symlink planted at the report's name (in a shared folder, say)
  // fails the open instead of having the report written over the file it names.
  const int descriptor = open_with_retry(path, O_RDWR | O_CREAT | O_NOFOLLOW);
  if (descriptor < 0) return failed(errno, path, -1);
  struct stat info {};
  if (fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode))
    return failed(EISDIR, path, descriptor);
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) return failed(errno, path, descriptor);
  if (ftruncate(descriptor, 0) != 0) return failed(errno, path, descriptor);
  open_outcome outcome;
  outcome.descriptor = descriptor;
  return outcome;
}

block_outcome platform_read_block(int descriptor, char* buffer, std::size_t want,
                                  std::uint64_t offset) {
  block_outcome outcome;
  const ssize_t got = pread(descriptor, buffer, want, static_cast<off_t>(offset));
  if (got < 0)
    outcome.error = error_number::other_failure;
  else
    outcome.bytes = static_cast<std::size_t>(got);
  return outcome;
}

block_outcome platform_write_block(int descriptor, const char* buffer, std::size_t length,
                                   std::uint64_t offset) {
  block_outcome outcome;
  const ssize_t put = pwrite(descriptor, buffer, length, static_cast<off_t>(offset));
  if (put < 0) {
    outcome.error =
        (errno == ENOSPC || errno == EFBIG) ? error_number::disk_full : error_number::other_failure;
    return outcome;
  }
  outcome.bytes = static_cast<std::size_t>(put);
  if (outcome.bytes < length) outcome.error = error_number::disk_full;
  return outcome;
}

bool platform_cut(int descriptor, std::uint64_t length) {
  return ftruncate(descriptor, static_cast<off_t>(length)) == 0;
}

bool platform_release(int descriptor) {
  return close(descriptor) == 0;
}

}  // namespace litscan::classic
