#include <cstring>

#include "classic/runtime/process.h"
#include "classic/textio/file_status.h"
#include "classic/textio/platform_file.h"
#include "classic/textio/text_file.h"
#include "common/byte_runs.h"

// Writing: a record becomes one line of the file, block by block.
namespace litscan::classic {

void text_file::write_record() {
  status.set(status_code::success);
  if (mode_ != mode::output) {
    status.set(status_code::write_not_output);
  } else if (write_failed_) {
    status.set_error(error_number::disk_full);  // nothing more goes to a file cut back
  } else {
    const std::size_t length = length_without_trailing_spaces(record_, record_width_);
    const bool written = nul_convention_ ? put_escaped(record_, length) : put(record_, length);
    if (written && put("\r\n", 2)) note_record_end();
  }
  check_break();
}

// Copies bytes into the buffer, writing each block as it fills.
bool text_file::put(const char* bytes, std::size_t length) {
  while (length > 0) {
    const std::size_t room = text_file_block_size - position_;
    const std::size_t n = length < room ? length : room;
    std::memcpy(buffer_ + position_, bytes, n);
    position_ += n;
    bytes += n;
    length -= n;
    if (position_ == text_file_block_size && !write_block(text_file_block_size)) return false;
  }
  return true;
}

// Like put, with a NUL before every byte below 20h.
bool text_file::put_escaped(const char* bytes, std::size_t length) {
  std::size_t i = 0;
  while (i < length) {
    const std::size_t run = ordinary_run(bytes + i, length - i);
    if (!put(bytes + i, run)) return false;
    i += run;
    if (i < length) {
      const char escaped[2] = {'\0', bytes[i++]};
      if (!put(escaped, 2)) return false;
    }
  }
  return true;
}

void text_file::note_record_end() {
  if (position_ == 0)
    whole_records_end_ = block_start_;  // the record ended with the block just written
  else
    record_ends_[record_end_count_++] = static_cast<std::uint16_t>(position_);
}

// Writes the buffer's first length bytes at the block's offset. On failure the file
// is cut back to the end of the last record wholly on disk, and takes no more.
bool text_file::write_block(std::size_t length) {
  const block_outcome put_out = platform_write_block(descriptor_, buffer_, length, block_start_);
  if (put_out.error == 0) {
    if (record_end_count_ > 0)
      whole_records_end_ = block_start_ + record_ends_[record_end_count_ - 1];
    record_end_count_ = 0;
    if (length == text_file_block_size) {
      block_start_ += text_file_block_size;
      position_ = 0;
    }
    return true;
  }
  std::uint64_t cut = whole_records_end_;
  for (std::size_t i = 0; i < record_end_count_ && record_ends_[i] <= put_out.bytes; ++i)
    cut = block_start_ + record_ends_[i];
  platform_cut(descriptor_, cut);
  write_failed_ = true;
  status.set_error(put_out.error);
  return false;
}

}  // namespace litscan::classic
