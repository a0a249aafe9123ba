// Preloaded into litscan by source-vanishes.t: removes the file named by the
// environment variable VANISH_ON_OPEN just before the process opens it, so that a
// file the directory search found is gone at its open. The search's readdir and stat
// and the open follow each other with nothing in between that a test could wait on;
// this places the removal in that gap. The open itself is the real one.
#include <unistd.h>

#include "preload_open.h"

int preloaded_open(const preload::open_call& call) {
  if (preload::last_part_is(call.path, "VANISH_ON_OPEN")) unlinkat(call.directory, call.path, 0);
  return preload::open_real(call);
}
