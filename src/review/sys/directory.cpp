#include "review/sys/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace litscan::review {

namespace {

node_kind kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return node_kind::directory;
  if (S_ISLNK(mode)) return node_kind::symbolic_link;
  return S_ISREG(mode) ? node_kind::regular_file : node_kind::other;
}

// Sorts an entry by its d_type, with a stat only for links and unknown types. A link
// that cannot be followed (dangling, looping, unreachable) is taken by no walk.
bool take_entry(int directory, const dirent& entry, bool& is_directory) {
  unsigned char type = entry.d_type;
  struct stat status;
  if (type == DT_UNKNOWN) {
    if (fstatat(directory, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (S_ISLNK(status.st_mode))
      type = DT_LNK;
    else if (S_ISDIR(status.st_mode))
      type = DT_DIR;
    else if (S_ISREG(status.st_mode))
      type = DT_REG;
  }
  if (type == DT_LNK) {
    // Links to regular files are taken; links to directories are never followed.
    if (fstatat(directory, entry.d_name, &status, 0) != 0) return false;
    is_directory = false;
    return S_ISREG(status.st_mode);
  }
  is_directory = type == DT_DIR;
  return type == DT_DIR || type == DT_REG;
}

bool is_dot_or_dot_dot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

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

sys_result<> list_directory(const char* path, std::vector<directory_entry>& entries) {
  entries.clear();
  DIR* directory = opendir(path);
  if (directory == nullptr) return sys_error{errno};
  const int descriptor = dirfd(directory);
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(directory);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    bool is_directory = false;
    if (is_dot_or_dot_dot(entry->d_name) || !take_entry(descriptor, *entry, is_directory)) continue;
    entries.push_back({entry->d_name, is_directory});
  }
  closedir(directory);
  if (error != 0) return sys_error{error};
  return {};
}

}  // namespace litscan::review
