#include "review/sys/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "common/break_signals.h"

namespace litscan::review {

sys_result<> write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) return sys_error{errno};
      // The break handlers do not restart a call: the break ends the loop here.
      if (break_requested()) return sys_error{EINTR};
      continue;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
    if (!bytes.empty() && break_requested()) return sys_error{EINTR};
  }
  return {};
}

}  // namespace litscan::review
