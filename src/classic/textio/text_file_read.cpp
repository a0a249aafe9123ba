#include <cstring>

#include "classic/runtime/process.h"
#include "classic/textio/platform_file.h"
#include "classic/textio/text_file.h"
#include "common/byte_runs.h"

// Reading: a line of the file becomes one fixed-width record.
namespace litscan::classic {

namespace {

constexpr char control_z = 0x1A;
constexpr std::size_t tab_stop = 8;

}  // namespace

void text_file::read_next() {
  status.set(status_code::success);
  if (mode_ != mode::input) {
    status.set(status_code::read_not_input);
  } else if (read_failed_) {
    // The rest of a file whose read failed is not reliably there: it has ended.
    std::memset(record_, ' ', record_width_);
    status.set(status_code::at_end);
  } else if (end_reported_) {
    status.set(status_code::read_after_end);
  } else {
    read_line();
  }
  check_break();
}

text_file::block_load text_file::load_next_block() {
  const std::uint64_t offset = block_start_ + filled_;
  if (offset >= length_) return block_load::data_ended;
  const std::uint64_t left = length_ - offset;
  const std::size_t want =
      left < text_file_block_size ? static_cast<std::size_t>(left) : text_file_block_size;
  const block_outcome got = platform_read_block(descriptor_, buffer_, want, offset);
  if (got.error != 0) return block_load::failed;
  if (got.bytes == 0) return block_load::data_ended;  // the file shrank since its open
  block_start_ = offset;
  filled_ = got.bytes;
  position_ = 0;
  return block_load::loaded;
}

// True when a byte is there to look at, loading the next block if need be.
bool text_file::byte_ready() {
  return position_ < filled_ || load_next_block() == block_load::loaded;
}

// After a full record: an LF, or a CR and an LF, belong to it. A lone CR may be
// consumed too, since the next read drops it wherever it stands.
void text_file::consume_line_end() {
  if (!byte_ready()) return;
  if (buffer_[position_] == '\n') {
    ++position_;
  } else if (buffer_[position_] == '\r') {
    ++position_;
    if (byte_ready() && buffer_[position_] == '\n') ++position_;
  }
}

void text_file::finish_record(std::size_t placed) {
  std::memset(record_ + placed, ' ', record_width_ - placed);
}

void text_file::read_line() {
  const std::size_t width = record_width_;
  std::size_t placed = 0;
  for (;;) {
    if (position_ == filled_) {
      const block_load load = load_next_block();
      if (load == block_load::failed) {
        read_failed_ = true;
        status.set_error(error_number::other_failure);
        return;  // the record keeps what was placed, unpadded
      }
      if (load == block_load::data_ended) break;
    }
    // Ordinary bytes go straight into the record, a run at a time.
    const std::size_t available = filled_ - position_;
    const std::size_t room = width - placed;
    const std::size_t run = ordinary_run(buffer_ + position_, available < room ? available : room);
    std::memcpy(record_ + placed, buffer_ + position_, run);
    placed += run;
    position_ += run;
    if (placed == width) {
      consume_line_end();
      return;
    }
    if (position_ == filled_) continue;

    const char byte = buffer_[position_];
    if (byte == control_z) break;  // not consumed: the data ends here for good
    ++position_;
    if (place_control_byte(byte, placed)) return;
  }
  finish_at_data_end(placed);
}

bool text_file::place_control_byte(char byte, std::size_t& placed) {
  const std::size_t width = record_width_;
  if (byte == '\n') {
    finish_record(placed);
    return true;
  }
  if (byte == '\r') return false;
  if (byte == '\t') {
    do record_[placed++] = ' ';
    while (placed % tab_stop != 0 && placed < width);
    return placed == width;  // what follows the TAB is left for the next read
  }
  if (byte == '\0' && nul_convention_) {
    if (!byte_ready()) {
      status.set(status_code::read_ended_on_nul);  // a NUL as the file's last byte
      finish_record(placed);
      return true;
    }
    record_[placed++] = buffer_[position_++];
  } else {
    record_[placed++] = byte;
  }
  if (placed == width) {
    consume_line_end();
    return true;
  }
  return false;
}

void text_file::finish_at_data_end(std::size_t placed) {
  if (placed == 0) {
    finish_record(0);
    status.set(status_code::at_end);
    end_reported_ = true;
  } else {
    finish_record(placed);
  }
}

}  // namespace litscan::classic
