#include "review/sys/symbolic_link.h"

#include <unistd.h>

#include <cerrno>

namespace litscan::review {

sys_result<std::string> read_link(const char* path) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = readlink(path, target.data(), target.size());
    if (length < 0) return sys_error{errno};
    // A link that fills the buffer may have been cut: read it again with more room.
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

}  // namespace litscan::review
