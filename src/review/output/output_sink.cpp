#include "review/output/output_sink.h"

#include <cerrno>

#include "common/break_signals.h"

namespace litscan::review {

namespace {

// Bytes gathered before a write: big blocks keep the number of write calls small.
constexpr std::size_t output_block_bytes = 256 * 1024;

}  // namespace

output_sink::output_sink(int descriptor) : descriptor_(descriptor) {
  buffer_.reserve(output_block_bytes);
}

write_status output_sink::write(std::string_view bytes) {
  if (status_ != write_status::written) return status_;
  if (buffer_.size() + bytes.size() <= output_block_bytes) {
    buffer_.append(bytes);
    return status_;
  }
  if (flush() != write_status::written) return status_;
  if (bytes.size() >= output_block_bytes) return write_out(bytes);
  buffer_.append(bytes);
  return status_;
}

write_status output_sink::flush() {
  if (status_ != write_status::written) return status_;
  write_out(buffer_);
  buffer_.clear();
  return status_;
}

write_status output_sink::write_out(std::string_view bytes) {
  if (bytes.empty()) return status_;
  // Once a break has come, nothing more is written.
  if (break_requested()) return status_ = write_status::interrupted;
  const sys_result<> written = write_all(descriptor_, bytes);
  if (written.ok()) return status_;
  // EINTR is a break, which is no failure of the output.
  if (written.error() == EINTR) return status_ = write_status::interrupted;
  error_ = written.error();
  return status_ = write_status::failed;
}

}  // namespace litscan::review
