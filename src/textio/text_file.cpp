#include "textio/text_file.h"

#include <cstring>

#include "textio/byte_runs.h"
#include "textio/platform_file.h"
#include "textio/process.h"
#include "textio/run_options.h"

namespace litscan {

namespace {

constexpr char control_z = 0x1A;
constexpr std::size_t tab_stop = 8;

// The text files of the run that are open, for the same-name rule.
constexpr std::size_t open_file_room = 8;
const text_file* open_files[open_file_room];
const file_path* open_paths[open_file_room];
bool open_for_input[open_file_room];

void register_open(const text_file* file, const file_path* path, bool input) {
  for (std::size_t i = 0; i < open_file_room; ++i)
    if (open_files[i] == nullptr) {
      open_files[i] = file;
      open_paths[i] = path;
      open_for_input[i] = input;
      return;
    }
}

void unregister_open(const text_file* file) {
  for (auto& open : open_files)
    if (open == file) open = nullptr;
}

// True when another open file has the same stored path and the two opens are not
// both for input.
bool same_name_conflict(const text_file* file, const file_path& path, bool input) {
  for (std::size_t i = 0; i < open_file_room; ++i)
    if (open_files[i] != nullptr && open_files[i] != file && !(input && open_for_input[i]) &&
        std::strcmp(open_paths[i]->stored, path.stored) == 0)
      return true;
  return false;
}

}  // namespace

text_file::text_file(const char* name_field, std::size_t name_width, char* record,
                     std::size_t record_width)
    : name_field_(name_field),
      name_width_(name_width),
      record_(record),
      record_width_(record_width) {}

// Name rules, then the same-name rule; true when the open is refused (status set).
bool text_file::refuse_open(bool for_input) {
  file_path path;
  if (const std::uint8_t error = make_file_path(name_field_, name_width_, path); error != 0) {
    status.set_error(error);
    return true;
  }
  if (is_open() || same_name_conflict(this, path, for_input)) {
    status.set('4', '1');
    return true;
  }
  path_ = path;
  return false;
}

void text_file::finish_open(int descriptor, std::uint64_t length, mode opened_for) {
  descriptor_ = descriptor;
  length_ = length;
  block_start_ = filled_ = position_ = 0;
  whole_records_end_ = record_end_count_ = 0;
  end_reported_ = read_failed_ = write_failed_ = false;
  nul_convention_ = active_options().nul_convention();
  mode_ = opened_for;
  register_open(this, &path_, opened_for == mode::input);
}

void text_file::open_input() {
  status.set('0', '0');
  if (!refuse_open(true)) {
    const open_outcome opened = platform_open_input(path_.platform);
    if (opened.not_found)
      status.set('3', '5');
    else if (opened.error != 0)
      status.set_error(opened.error);
    else
      finish_open(opened.descriptor, opened.length, mode::input);
  }
  check_break();
}

void text_file::open_output() {
  status.set('0', '0');
  if (!refuse_open(false)) {
    const open_outcome opened = platform_open_output(path_.platform);
    if (opened.error != 0)
      status.set_error(opened.error);
    else
      finish_open(opened.descriptor, 0, mode::output);
  }
  check_break();
}

void text_file::read_next() {
  status.set('0', '0');
  if (mode_ != mode::input) {
    status.set('4', '7');
  } else if (read_failed_) {
    // The rest of a file whose read failed is not reliably there: it has ended.
    std::memset(record_, ' ', record_width_);
    status.set('1', '0');
  } else if (end_reported_) {
    status.set('4', '6');
  } else {
    read_line();
  }
  check_break();
}

text_file::block_load text_file::load_next_block() {
  const std::uint64_t offset = block_start_ + filled_;
  if (offset >= length_) return block_load::data_ended;
  const std::uint64_t left = length_ - offset;
  const std::size_t want = left < block_size ? static_cast<std::size_t>(left) : block_size;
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
    if (byte == '\n') {
      ++position_;
      finish_record(placed);
      return;
    }
    if (byte == control_z) break;  // not consumed: the data ends here for good
    ++position_;
    if (byte == '\r') continue;
    if (byte == '\t') {
      do record_[placed++] = ' ';
      while (placed % tab_stop != 0 && placed < width);
      if (placed == width) return;  // what follows the TAB is left for the next read
      continue;
    }
    if (byte == '\0' && nul_convention_) {
      if (!byte_ready()) {
        status.set('0', '4');  // a NUL as the file's last byte
        finish_record(placed);
        return;
      }
      record_[placed++] = buffer_[position_++];
    } else {
      record_[placed++] = byte;
    }
    if (placed == width) {
      consume_line_end();
      return;
    }
  }
  // The data has ended.
  if (placed == 0) {
    finish_record(0);
    status.set('1', '0');
    end_reported_ = true;
  } else {
    finish_record(placed);
  }
}

void text_file::write_record() {
  status.set('0', '0');
  if (mode_ != mode::output) {
    status.set('4', '8');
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
    const std::size_t room = block_size - position_;
    const std::size_t n = length < room ? length : room;
    std::memcpy(buffer_ + position_, bytes, n);
    position_ += n;
    bytes += n;
    length -= n;
    if (position_ == block_size && !write_block(block_size)) return false;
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
    if (length == block_size) {
      block_start_ += block_size;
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

void text_file::close_file() {
  status.set('0', '0');
  if (!is_open()) {
    status.set('4', '2');
  } else if (mode_ == mode::output && !write_failed_ && position_ > 0 && !write_block(position_)) {
    // The last block did not go out: the file stays open, cut back to whole records.
  } else {
    if (mode_ == mode::output && !write_failed_ &&
        !platform_cut(descriptor_, block_start_ + position_))
      status.set_error(error_number::close_failed);
    release();
  }
  check_break();
}

void text_file::release() {
  if (!platform_release(descriptor_)) status.set_error(error_number::close_failed);
  unregister_open(this);
  descriptor_ = -1;
  mode_ = mode::closed;
}

int fatal_error_number(const file_status& status) {
  if (status.first() == '9') return static_cast<unsigned char>(status.bytes[1]);
  if (status.is("35")) return 13;
  return 100 + 10 * (status.bytes[0] - '0') + (status.bytes[1] - '0');
}

void text_file::fatal_file_error() const {
  fatal_error_report(fatal_error_number(status));
}

}  // namespace litscan
