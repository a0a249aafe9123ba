// Preloaded into litscan by swapped-file.t: just before the process opens the file
// named by the environment variable SWAP_ON_OPEN (its last path part), the file is
// replaced, as a tree changed during a run would replace it: by a FIFO that no one
// writes to when SWAP_TO is "fifo", by a symbolic link to /dev/zero when it is
// "zero". The open itself is the real one.
#include <sys/stat.h>
#include <unistd.h>

#include "../../support/preload_open.h"

int preloaded_open(const preload::open_call& call) {
  const char* swap_to = std::getenv("SWAP_TO");
  if (swap_to != nullptr && preload::last_part_is(call.path, "SWAP_ON_OPEN")) {
    unlinkat(call.directory, call.path, 0);
    if (std::strcmp(swap_to, "fifo") == 0)
      mkfifoat(call.directory, call.path, 0644);
    else
      symlinkat("/dev/zero", call.directory, call.path);
  }
  return preload::open_real(call);
}
