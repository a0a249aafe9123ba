// Preloaded into litscan by source-vanishes.t: removes the file named by the
// environment variable VANISH_ON_OPEN just before the process opens it, so that a
// file the directory search found is gone at its open. The search's readdir and stat
// and the open follow each other with nothing in between that a test could wait on;
// this places the removal in that gap. The open itself is the real one.
#include <unistd.h>

#include "preload_open.h"

int preloaded_open(const char* symbol, const char* path, int flags, mode_t mode) {
  if (preload::last_part_is(path, "VANISH_ON_OPEN")) unlink(path);
  return preload::real_open(symbol)(path, flags, mode);
}
