#pragma once
// Reading a source file's physical lines through one bounded buffer: the byte order
// mark, line ends, the end-of-file byte 0x1A, the line-length cap, and decoding to
// UTF-8 with each line's card columns.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "review/lex/source_line.h"

namespace litscan::review {

// The longest line kept, in bytes without its line end; longer lines are cut to it.
inline constexpr std::size_t line_length_cap = 1u << 20;

// How source bytes become text: the default (each line UTF-8 when it is valid UTF-8,
// else ISO-8859-1) or a named encoding decoded with iconv(3).
class source_decoding {
 public:
  // The default decoding.
  source_decoding() = default;
  // The named encoding; check it with encoding_is_known first.
  explicit source_decoding(std::string_view encoding_name);
  const std::string& name() const { return name_; }  // empty for the default

 private:
  std::string name_;
};

// True when iconv can decode `name` into UTF-8.
bool encoding_is_known(std::string_view name);

enum class read_result : std::uint8_t { line, end, failed };

// Reads one file after another, a line at a time; one reader per thread, reused so
// that its buffers (and its iconv descriptor) are kept.
class line_reader {
 public:
  explicit line_reader(const source_decoding& decoding);
  ~line_reader();
  line_reader(const line_reader&) = delete;
  line_reader& operator=(const line_reader&) = delete;

  // Starts reading an open file; the reader neither owns nor closes the descriptor.
  void start(int descriptor);
  // The next line, valid until the next call: read_result::line, or end at the end of
  // the data, or failed when a read failed (error() tells why).
  read_result next(source_line& line);
  // True once the file has had a line over line_length_cap.
  bool saw_long_line() const;
  // The errno of the failed read.
  int error() const;

 private:
  struct state;
  std::unique_ptr<state> state_;
};

}  // namespace litscan::review
