/*
 * Answers what a path, an open descriptor or a directory entry is, and opens and lists
 * directories. Every stat variant goes through kind_of, so one mapping from mode to node_kind
 * serves them all. Work below a directory is done relative to its descriptor: open_directory_at
 * gives one, list_directory and entry_status use it without closing it, and close_directory ends
 * it. Failures come back as errno values, except in entry_kind, which falls back to other.
 */
#include "review/sys/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "review/sys/long_path.h"

namespace litscan::review {

namespace {

node_kind kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return node_kind::directory;
  if (S_ISLNK(mode)) return node_kind::symbolic_link;
  return S_ISREG(mode) ? node_kind::regular_file : node_kind::other;
}

node_status status_from(const struct stat& status) {
  return {kind_of(status.st_mode), static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
}

// The kind of an entry by its d_type, with a stat only when the file system does
// not give the type.
node_kind entry_kind(int directory, const dirent& entry) {
  // DT_UNKNOWN leaves the switch for the stat below; sockets, fifos and devices take the default.
  switch (entry.d_type) {
    case DT_DIR:
      return node_kind::directory;
    case DT_REG:
      return node_kind::regular_file;
    case DT_LNK:
      return node_kind::symbolic_link;
    case DT_UNKNOWN:
      break;
    default:
      return node_kind::other;
  }
  struct stat status;
  // An entry that cannot be examined, for instance one removed since it was read, counts as other
  // and does not fail the listing.
  if (fstatat(directory, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return node_kind::other;
  return kind_of(status.st_mode);
}

bool is_dot_or_dot_dot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

const int working_directory_descriptor = AT_FDCWD;

sys_result<node_kind> find_node_kind(const char* path) {
  struct stat status;
  if (stat(path, &status) != 0) return sys_error{errno};
  return kind_of(status.st_mode);
}

sys_result<node_kind> find_link_kind(const char* path) {
  struct stat status;
  if (lstat(path, &status) != 0) return sys_error{errno};
  return kind_of(status.st_mode);
}

sys_result<int> open_directory_at(int parent, const char* name, bool follow_link) {
  // Without follow_link, O_NOFOLLOW makes the open fail when the last component is a symbolic
  // link; links earlier in name are still followed.
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW);
  return open_long_path(parent, name, flags);
}

void close_directory(int directory) {
  close(directory);
}

sys_result<node_status> open_node_status(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return sys_error{errno};
  return status_from(status);
}

sys_result<node_status> entry_status(int directory, const char* name, bool follow_link) {
  struct stat status;
  if (fstatat(directory, name, &status, follow_link ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
    return sys_error{errno};
  return status_from(status);
}

sys_result<> list_directory(int directory, std::vector<directory_entry>& entries) {
  entries.clear();
  // fdopendir takes the descriptor it is given: it gets a copy, so that the caller's
  // stays open for the files and directories inside.
  const int copy = fcntl(directory, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return sys_error{errno};
  // On success the stream owns the copy and closedir closes it; on failure the copy must be closed
  // here, after errno is saved.
  DIR* stream = fdopendir(copy);
  if (stream == nullptr) {
    const int error = errno;
    close(copy);
    return sys_error{error};
  }
  int error = 0;
  for (;;) {
    // readdir returns null both at the end and on an error, and leaves errno alone at the end, so
    // only a zero set before each call tells them apart.
    errno = 0;
    const dirent* entry = readdir(stream);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    if (!is_dot_or_dot_dot(entry->d_name))
      entries.push_back({entry->d_name, entry_kind(directory, *entry)});
  }
  closedir(stream);
  // After a read error, entries still holds what was listed before it.
  if (error != 0) return sys_error{error};
  return {};
}

}  // namespace litscan::review
