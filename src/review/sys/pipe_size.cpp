#include "review/sys/pipe_size.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace litscan::review {

void grow_pipe(int descriptor) {
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISFIFO(status.st_mode)) return;
  // Only ever grown: a pipe that is already larger keeps its size.
  const int size = fcntl(descriptor, F_GETPIPE_SZ);
  if (size >= 0 && size < grown_pipe_bytes) (void)fcntl(descriptor, F_SETPIPE_SZ, grown_pipe_bytes);
}

}  // namespace litscan::review
