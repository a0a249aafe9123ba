#include "review/read/line_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "review/read/card_columns.h"
#include "review/read/default_decoding.h"
#include "review/read/named_decoding.h"
#include "review/read/printable_runs.h"
#include "review/sys/block_read.h"
#include "review/sys/utf8_converter.h"

namespace litscan::review {

namespace {

// The buffer starts with room for one block and grows, a doubling at a time, only
// while a line does not fit; it never holds more than the longest line kept, its line
// end and one block. A read is made into no less than half a block.
constexpr std::size_t block_size = 128u << 10;
constexpr std::size_t least_read = block_size / 2;
constexpr std::size_t largest_buffer = line_length_cap + block_size;
// Bytes a line must reach without an LF before it is known to be over the cap: the
// cap, and a CR that may yet turn out to be the line end's, and one more.
constexpr std::size_t over_cap = line_length_cap + 2;

constexpr char end_of_file_byte = '\x1A';
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

source_decoding::source_decoding(std::string_view encoding_name) : name_(encoding_name) {}

bool encoding_is_known(std::string_view name) {
  // An empty name would make iconv take the locale's encoding; a NUL would cut the name.
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  return converter_exists(std::string(name));
}

struct line_reader::state {
  explicit state(const source_decoding& decoding);

  bool read_more();
  bool pass_over_rest_of_long_line();
  bool drop_byte_order_mark();
  void start_line_at(std::size_t at);
  bool find_lf();
  bool take_line_to_lf(source_line& line);
  read_result take_last_line(source_line& line);
  void take_cut_line(source_line& line);
  void decode_line(std::size_t length, source_line& line);

  std::optional<named_decoder> named;
  decode_buffers room;

  // What the bytes of a line searched so far hold, besides printable ASCII and
  // control bytes: nothing more, a TAB, or a byte of 80h and above.
  enum class line_bytes : std::uint8_t { plain, tabs, non_ascii };

  // The bytes read and not yet taken are [begin, end); [begin, searched) holds no LF
  // and no 0x1A, and what seen says of its other bytes.
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;
  std::size_t begin = 0;
  std::size_t searched = 0;
  std::size_t end = 0;
  line_bytes seen = line_bytes::plain;

  int descriptor = -1;
  int error = 0;
  bool at_start = true;       // the byte order mark is still to be looked for
  bool at_end = false;        // no more bytes will be read: end of data, or 0x1A
  bool in_long_line = false;  // the rest of a cut line is still to be passed over
  bool saw_long_line = false;
};

line_reader::state::state(const source_decoding& decoding)
    : buffer(std::make_unique_for_overwrite<char[]>(block_size)), capacity(block_size) {
  if (!decoding.name().empty()) {
    named.emplace(decoding.name());
    error = named->error();
  }
}

// Reads the next block behind the bytes kept, first moving them to the buffer's start
// and growing it when less than half a block is free. Returns false when the read fails.
bool line_reader::state::read_more() {
  if (capacity - end < least_read && begin > 0) {
    std::memmove(buffer.get(), buffer.get() + begin, end - begin);
    end -= begin;
    searched -= begin;
    begin = 0;
  }
  if (capacity - end < least_read) {
    const std::size_t grown = std::min(capacity * 2, largest_buffer);
    auto larger = std::make_unique_for_overwrite<char[]>(grown);
    std::memcpy(larger.get(), buffer.get() + begin, end - begin);
    buffer = std::move(larger);
    capacity = grown;
    end -= begin;
    searched -= begin;
    begin = 0;
  }
  const sys_result<std::size_t> got = read_block(descriptor, buffer.get() + end, capacity - end);
  if (!got.ok()) {
    error = got.error();
    return false;
  }
  const std::size_t bytes = got.value();
  if (bytes == 0) {
    at_end = true;
    return true;
  }
  end += bytes;
  return true;
}

// Passes over the bytes up to and including the next LF without keeping them: each
// block is dropped as soon as it has been searched.
bool line_reader::state::pass_over_rest_of_long_line() {
  for (;;) {
    if (find_lf()) {
      start_line_at(searched + 1);
      in_long_line = false;
      return true;
    }
    begin = searched = end;
    if (at_end) {
      in_long_line = false;
      return true;
    }
    if (!read_more()) return false;
  }
}

// Reads until the first three bytes are there, or the data ends, and drops them when
// they are the byte order mark.
bool line_reader::state::drop_byte_order_mark() {
  while (end - begin < byte_order_mark.size() && !at_end)
    if (!read_more()) return false;
  const std::string_view first(buffer.get() + begin, std::min(end - begin, byte_order_mark.size()));
  start_line_at(first == byte_order_mark ? begin + byte_order_mark.size() : begin);
  at_start = false;
  return true;
}

// Gives the line of `length` bytes at begin, without its line end, cut to the cap.
// The bytes stay where they are until the next call, as a plain line's text is a view
// of them.
inline void line_reader::state::decode_line(std::size_t length, source_line& line) {
  if (length > line_length_cap) {
    length = line_length_cap;
    saw_long_line = true;
  }
  const std::string_view raw(buffer.get() + begin, length);
  if (named) {
    named->decode(raw, room, line);
  } else if (seen == line_bytes::plain) {
    // The search for its end found the line plain: it needs no decoding and no map.
    line.text = raw;
    line.card_columns = nullptr;
  } else if (seen == line_bytes::tabs && length < line_length_cap) {
    // ASCII with a TAB (one a cut line holds may be past the cut): UTF-8 as it
    // stands, with a map.
    map_utf8_card_columns(raw, room.columns);
    line.text = raw;
    line.card_columns = room.columns.data();
  } else {
    decode_by_default(raw, room, line);
  }
}

// The next line begins at byte `at`.
void line_reader::state::start_line_at(std::size_t at) {
  begin = searched = at;
  seen = line_bytes::plain;
}

// Moves searched on to the next LF, or to end when the bytes read hold none (false).
// The bytes are passed over a run of printable ASCII at a time, so that the search
// also learns what the line holds, and finds a 0x1A, which ends the data there.
inline bool line_reader::state::find_lf() {
  const char* base = buffer.get();
  for (;;) {
    searched += printable_ascii_run(base + searched, end - searched);
    if (searched == end) return false;
    const auto stop = static_cast<unsigned char>(base[searched]);
    if (stop == '\n') return true;
    if (stop == end_of_file_byte) {
      end = searched;
      at_end = true;
      return false;
    }
    if (stop < 0x80) {
      // A control byte stands in one column, like a printable one; a TAB does not.
      if (stop == '\t' && seen == line_bytes::plain) seen = line_bytes::tabs;
      ++searched;
      continue;
    }
    // Text with non-ASCII characters often has many in a row.
    seen = line_bytes::non_ascii;
    while (searched < end && static_cast<unsigned char>(base[searched]) >= 0x80) ++searched;
  }
}

// Gives the line that the next LF in the buffer ends; false when there is no LF.
inline bool line_reader::state::take_line_to_lf(source_line& line) {
  if (!find_lf()) return false;
  const std::size_t lf = searched;
  std::size_t length = lf - begin;
  if (length > 0 && buffer[lf - 1] == '\r') --length;
  decode_line(length, line);
  start_line_at(lf + 1);
  return true;
}

// Gives the bytes left at the end of the data, which have no LF, as the last line.
read_result line_reader::state::take_last_line(source_line& line) {
  if (begin == end) return read_result::end;
  std::size_t length = end - begin;
  if (buffer[end - 1] == '\r') --length;
  decode_line(length, line);
  start_line_at(end);
  return read_result::line;
}

// Gives the first line_length_cap bytes of a line known to be longer, and leaves the
// rest to be passed over on the next call, so that it is never held.
void line_reader::state::take_cut_line(source_line& line) {
  saw_long_line = true;
  decode_line(line_length_cap, line);
  start_line_at(begin + line_length_cap);
  in_long_line = true;
}

line_reader::line_reader(const source_decoding& decoding)
    : state_(std::make_unique<state>(decoding)) {}

line_reader::~line_reader() = default;

void line_reader::start(int descriptor) {
  state& s = *state_;
  s.descriptor = descriptor;
  s.start_line_at(0);
  s.end = 0;
  s.error = s.named ? s.named->error() : 0;
  s.at_start = true;
  s.at_end = false;
  s.in_long_line = false;
  s.saw_long_line = false;
}

read_result line_reader::next(source_line& line) {
  state& s = *state_;
  if (s.error != 0) return read_result::failed;
  if (s.at_start && !s.drop_byte_order_mark()) return read_result::failed;
  if (s.in_long_line && !s.pass_over_rest_of_long_line()) return read_result::failed;
  for (;;) {
    if (s.take_line_to_lf(line)) return read_result::line;
    if (s.at_end) return s.take_last_line(line);
    if (s.end - s.begin >= over_cap) {
      s.take_cut_line(line);
      return read_result::line;
    }
    if (!s.read_more()) return read_result::failed;
  }
}

bool line_reader::saw_long_line() const {
  return state_->saw_long_line;
}

int line_reader::error() const {
  return state_->error;
}

}  // namespace litscan::review
