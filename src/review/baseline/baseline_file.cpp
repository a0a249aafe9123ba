#include "review/baseline/baseline_file.h"

#include <vector>

#include "common/break_signals.h"
#include "review/baseline/json_lines_handler.h"
#include "review/baseline/sarif_handler.h"
#include "review/sys/block_read.h"
#include "review/sys/error_text.h"
#include "review/sys/source_file.h"

namespace litscan::review {

namespace {

// The bytes of a baseline read at a time.
constexpr std::size_t baseline_read_bytes = 64 * 1024;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

constexpr const char* older_litscan_reason =
    "made by an older litscan (literal/v1); run it again to refresh the baseline";

// A file's bytes, one read(2) at a time; a failed read ends them and keeps its errno.
class file_blocks final : public byte_source {
 public:
  explicit file_blocks(int descriptor) : descriptor_(descriptor), buffer_(baseline_read_bytes) {}
  std::string_view next_block() override {
    // After a break the text ends here: the run is ending anyway.
    if (error_ != 0 || break_requested()) return {};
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

bool read_baseline_text(byte_source& text, baseline_entries& entries, std::string& reason) {
  json_reader reader(text);
  // An editor may put a byte order mark first.
  reader.drop_if_next(byte_order_mark);
  bool read = false;
  std::string missing;
  bool older = false;
  if (reader.skip_blanks() && reader.next_is("{\"type\"")) {
    json_lines_handler handler(entries);
    read = read_with(reader, json_layout::value_per_line, handler, reason);
    if (read) missing = handler.missing_part();
    older = handler.made_by_older_litscan();
  } else if (reader.next_is("{")) {
    sarif_handler handler(entries);
    read = read_with(reader, json_layout::one_value, handler, reason);
    if (read && !handler.saw_runs()) {
      reason = "a sarif log without \"runs\"";
      read = false;
    }
    if (read && handler.litscan_runs() == 0) missing = "no run of litscan";
    older = handler.made_by_older_litscan();
  } else {
    reason = "not an output of litscan in the json or sarif format";
  }
  if (read && !missing.empty()) {
    reason = "not a complete output of litscan (" + missing + ")";
    read = false;
  } else if (read && older) {
    reason = older_litscan_reason;
    read = false;
  }
  entries.finish();
  return read;
}

bool read_baseline_file(const std::string& path, baseline_entries& entries, std::string& reason) {
  const sys_result<int> opened = open_source(path.c_str());
  if (!opened.ok()) {
    reason = error_reason(opened.error());
    return false;
  }
  file_blocks blocks(opened.value());
  const bool read = read_baseline_text(blocks, entries, reason);
  close_source(opened.value());
  // A failed read cuts the text short: its errno, not the cut, is the reason.
  if (blocks.error() != 0) {
    reason = error_reason(blocks.error());
    return false;
  }
  return read;
}

}  // namespace litscan::review
