#include "review/output/output_sink.h"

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
  if (bytes.empty()) return true;
  // Once a break has come, nothing more is written.
  if (break_requested()) {
    stopped_ = true;
    return false;
  }
  const sys_result<> written = write_all(descriptor_, bytes);
  if (written.ok()) return true;
  stopped_ = true;
  // EINTR is a break, which is no failure of the output.
  if (written.error() != EINTR) error_ = written.error();
  return false;
}

}  // namespace litscan::review
