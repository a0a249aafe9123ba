#include "review/sys/source_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace litscan::review {

sys_result<int> open_source(const char* path) {
  const int descriptor = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return sys_error{errno};
  return descriptor;
}

void close_source(int descriptor) {
  close(descriptor);
}

}  // namespace litscan::review
