#include "review/baseline/baseline_file.h"

#include <vector>

#include "review/baseline/baseline_handlers.h"
#include "review/sys/block_read.h"
#include "review/sys/error_text.h"
#include "review/sys/source_file.h"

namespace litscan::review {

namespace {

// The bytes of a baseline read at a time.
constexpr std::size_t baseline_read_bytes = 64 * 1024;

// A file's bytes, one read(2) at a time; a failed read ends them and keeps its errno.
class file_blocks final : public byte_source {
 public:
  explicit file_blocks(int descriptor) : descriptor_(descriptor), buffer_(baseline_read_bytes) {}
  std::string_view next_block() override {
    if (error_ != 0) return {};
    const sys_result<std::size_t> got = read_block(descriptor_, buffer_.data(), buffer_.size());
    error_ = got.error();
    return {buffer_.data(), got.ok() ? got.value() : 0};
  }
  int error() const { return error_; }

 private:
  int descriptor_;
  std::vector<char> buffer_;
  int error_ = 0;
};

std::string where(const json_reader& reader, std::string_view problem) {
  return "line " + std::to_string(reader.line()) + ", column " + std::to_string(reader.column()) +
         ": " + std::string(problem);
}

// Reads the text with the handler; false, with the reason, when it is malformed.
template <typename Handler>
bool read_with(json_reader& reader, json_layout layout, Handler& handler, std::string& reason) {
  switch (reader.read(layout, handler)) {
    case json_outcome::done:
      return true;
    case json_outcome::malformed:
      reason = where(reader, reader.problem());
      return false;
    case json_outcome::rejected:
      reason = where(reader, handler.problem());
      return false;
  }
  return false;
}

}  // namespace

bool read_baseline_text(byte_source& text, fingerprint_set& fingerprints, std::string& reason) {
  json_reader reader(text);
  bool read = false;
  if (reader.skip_blanks() && reader.next_is("{\"type\"")) {
    json_lines_handler handler(fingerprints);
    read = read_with(reader, json_layout::value_per_line, handler, reason);
  } else if (reader.next_is("{")) {
    sarif_handler handler(fingerprints);
    read = read_with(reader, json_layout::one_value, handler, reason);
    if (read && !handler.saw_runs()) {
      reason = "a sarif log without \"runs\"";
      read = false;
    }
  } else {
    reason = "not an output of litscan in the json or sarif format";
  }
  fingerprints.finish();
  return read;
}

bool read_baseline_file(const std::string& path, fingerprint_set& fingerprints,
                        std::string& reason) {
  const sys_result<int> opened = open_source(path.c_str());
  if (!opened.ok()) {
    reason = error_reason(opened.error());
    return false;
  }
  file_blocks blocks(opened.value());
  const bool read = read_baseline_text(blocks, fingerprints, reason);
  close_source(opened.value());
  // A failed read cuts the text short: its errno, not the cut, is the reason.
  if (blocks.error() != 0) {
    reason = error_reason(blocks.error());
    return false;
  }
  return read;
}

}  // namespace litscan::review
