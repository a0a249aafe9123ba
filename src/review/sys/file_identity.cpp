/*
 * Records which file a descriptor refers to and tests whether a path leads to that same file.
 */
#include "review/sys/file_identity.h"

#include <sys/stat.h>

#include <cerrno>

namespace litscan::review {

sys_result<> identify_open_file(int descriptor, file_identity& identity) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return sys_error{errno};
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  return {};
}

bool is_same_file(const char* path, const file_identity& identity) {
  struct stat status;
  // Inode numbers repeat across devices, so both must match; a path that stat cannot reach is no
  // match.
  return stat(path, &status) == 0 && status.st_dev == identity.device &&
         status.st_ino == identity.inode;
}

}  // namespace litscan::review
