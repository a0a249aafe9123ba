#include "review/sys/append_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "review/sys/write_all.h"

namespace litscan::review {

sys_result<> append_to_file(const char* path, std::string_view bytes) {
  const int descriptor = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return sys_error{errno};
  const sys_result<> written = write_all(descriptor, bytes);
  // A file system may report a failed write only at the close.
  const int closed = ::close(descriptor) == 0 ? 0 : errno;
  if (!written.ok()) return written;
  if (closed != 0 && closed != EINTR) return sys_error{closed};
  return {};
}

}  // namespace litscan::review
