#include "classic/runtime/gathered_output.h"

#include <limits.h>
#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/break_signals.h"

namespace litscan::classic {

namespace {

constexpr char line_end[2] = {'\r', '\n'};

// Room for a file's console lines, as a rule; a file with more writes it out as
// often as it fills. Static, so that gathering allocates nothing.
constexpr std::size_t gathered_room = 64 * 1024;
char gathered[gathered_room];
std::size_t gathered_length = 0;
bool gathering = false;

// How long a reader may take nothing, after a break, before it counts as stalled.
constexpr int stalled_reader_ms = 2000;

// After a break: writes while the output keeps taking bytes, PIPE_BUF at a time (a
// pipe that polls ready has room for that much, so no write waits). A second break
// ends the wait at once.
void write_while_taken(const char* bytes, std::size_t length) {
  std::size_t written = 0;
  while (written < length) {
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&output, 1, stalled_reader_ms) != 1 || (output.revents & POLLOUT) == 0) return;
    const std::size_t part = length - written < PIPE_BUF ? length - written : PIPE_BUF;
    const ssize_t put = write(STDOUT_FILENO, bytes + written, part);
    if (put <= 0) return;
    written += static_cast<std::size_t>(put);
  }
}

}  // namespace

void start_gathering() {
  gathering = true;
}

bool is_gathering() {
  return gathering;
}

void gather(const char* bytes, std::size_t length, bool end_line) {
  const std::size_t needed = length + (end_line ? sizeof line_end : 0);
  if (gathered_length + needed > gathered_room) write_gathered();
  if (needed > gathered_room) {
    iovec parts[2] = {{const_cast<char*>(bytes), length}, {const_cast<char*>(line_end), 2}};
    const ssize_t ignored = writev(STDOUT_FILENO, parts, end_line ? 2 : 1);
    (void)ignored;
    return;
  }
  if (length > 0) std::memcpy(gathered + gathered_length, bytes, length);
  if (end_line) std::memcpy(gathered + gathered_length + length, line_end, sizeof line_end);
  gathered_length += needed;
}

void write_gathered() {
  std::size_t written = 0;
  while (written < gathered_length && !break_requested()) {
    const ssize_t put = write(STDOUT_FILENO, gathered + written, gathered_length - written);
    if (put > 0)
      written += static_cast<std::size_t>(put);
    else if (put == 0 || errno != EINTR)
      break;  // a failed write: the rest is let go
  }
  if (written < gathered_length && break_requested())
    write_while_taken(gathered + written, gathered_length - written);
  gathered_length = 0;
}

}  // namespace litscan::classic
