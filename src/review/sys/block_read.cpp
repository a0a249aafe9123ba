/*
 * Makes one read(2) that survives stray signals: EINTR restarts it, unless a break is requested,
 * and any other error ends it.
 */
#include "review/sys/block_read.h"

#include <unistd.h>

#include <cerrno>

#include "common/break_signals.h"

namespace litscan::review {

sys_result<std::size_t> read_block(int descriptor, char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t got = read(descriptor, buffer, capacity);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR || break_requested()) return sys_error{errno};
  }
}

}  // namespace litscan::review
