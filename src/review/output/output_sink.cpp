#include "review/output/output_sink.h"

#include <unistd.h>

#include <cerrno>

#include "common/break_signals.h"

namespace litscan::review {

namespace {

// Big blocks keep the number of write calls small; a pipe takes them in 64 KiB parts.
constexpr std::size_t block_size = 256 * 1024;

}  // namespace

output_sink::output_sink(int descriptor) : descriptor_(descriptor) {
  buffer_.reserve(block_size);
}

void output_sink::write(std::string_view bytes) {
  if (stopped_) return;
  if (buffer_.size() + bytes.size() <= block_size) {
    buffer_.append(bytes);
    return;
  }
  if (!flush()) return;
  if (bytes.size() >= block_size)
    write_out(bytes);
  else
    buffer_.append(bytes);
}

bool output_sink::flush() {
  if (stopped_) return false;
  const bool written = write_out(buffer_);
  buffer_.clear();
  return written;
}

bool output_sink::write_out(std::string_view bytes) {
  while (!bytes.empty()) {
    // A write interrupted by a break (the handlers do not restart it) ends here.
    if (break_requested()) {
      stopped_ = true;
      return false;
    }
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      stopped_ = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void write_message_line(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line.append(text).push_back('\n');
  std::string_view left = line;
  while (!left.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, left.data(), left.size());
    if (written < 0) {
      if (errno == EINTR && !break_requested()) continue;
      return;  // nowhere left to tell
    }
    left.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool is_terminal(int descriptor) {
  return isatty(descriptor) == 1;
}

}  // namespace litscan::review
