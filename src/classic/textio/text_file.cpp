#include "classic/textio/text_file.h"

#include <cstring>

#include "classic/runtime/process.h"
#include "classic/runtime/run_options.h"
#include "classic/textio/platform_file.h"

// Opening and closing text files, and the same-name rule between them.
namespace litscan::classic {

namespace {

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
    status.set(status_code::already_open);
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
  status.set(status_code::success);
  if (!refuse_open(true)) {
    const open_outcome opened = platform_open_input(path_.platform);
    if (opened.not_found)
      status.set(status_code::not_found);
    else if (opened.error != 0)
      status.set_error(opened.error);
    else
      finish_open(opened.descriptor, opened.length, mode::input);
  }
  check_break();
}

void text_file::open_output() {
  status.set(status_code::success);
  if (!refuse_open(false)) {
    const open_outcome opened = platform_open_output(path_.platform);
    if (opened.error != 0)
      status.set_error(opened.error);
    else
      finish_open(opened.descriptor, 0, mode::output);
  }
  check_break();
}

void text_file::close_file() {
  status.set(status_code::success);
  if (!is_open()) {
    status.set(status_code::close_not_open);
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

}  // namespace litscan::classic
