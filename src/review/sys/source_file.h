#pragma once
// Opening and closing the files the review run reads: sources and baselines.

#include "review/sys/sys_result.h"

namespace litscan::review {

// Opens a file for reading, whatever its type (a named FIFO or device is read as it
// is); gives its descriptor.
sys_result<int> open_source(const char* path);

// What opening a file that a walk took gave: its descriptor, or that it is no longer
// a regular file (it was replaced after the walk) and was not kept open.
struct walked_source {
  int descriptor = -1;
  bool regular = false;
};

// Opens a file that a walk took as a regular file: without blocking (a FIFO put in
// its place cannot hang the run), without following a symbolic link at its name
// unless the walk took it through that link, and only when fstat(2) still finds a
// regular file. The descriptor given blocks again, as any source's does.
sys_result<walked_source> open_walked_source(const char* path, bool through_link);

// Closes a file opened with open_source or open_walked_source.
void close_source(int descriptor);

}  // namespace litscan::review
