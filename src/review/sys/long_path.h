#pragma once
// Opening a path of any length: one longer than the system's PATH_MAX is opened a
// part at a time, each part from the directory the one before it opened.

#include "review/sys/directory.h"
#include "review/sys/sys_result.h"

namespace litscan::review {

// Opens path from the directory `base` (AT_FDCWD for the working directory) with
// open(2)'s flags; gives the descriptor. The flags apply to the last part; the
// directories before it are passed through as any path's directories are.
sys_result<int> open_long_path(int base, const char* path, int flags);

// What path leads to, symbolic links followed, from the working directory; a path
// of any length.
sys_result<node_status> long_path_status(const char* path);

}  // namespace litscan::review
