#pragma once
// A strict, streaming JSON reader (RFC 8259): it reads the text block by block and
// hands what it meets to a handler, so that a large log is never held whole. Input
// that is not JSON is told apart, with the line and column where reading stopped.

#include <cstdint>
#include <string>
#include <string_view>

namespace litscan::review {

// Where the text comes from: blocks of bytes, in order.
class byte_source {
 public:
  virtual ~byte_source() = default;
  // The next block; empty at the end of the data, and after a failed read.
  virtual std::string_view next_block() = 0;
};

// What the text holds, in the order the reader meets it. Each call returns false to
// stop the reading: the handler then knows what was wrong.
class json_handler {
 public:
  virtual ~json_handler() = default;
  virtual bool start_object() = 0;
  // The name of the object's next member; its value follows.
  virtual bool member(std::string_view name) = 0;
  virtual bool end_object() = 0;
  virtual bool start_array() = 0;
  virtual bool end_array() = 0;
  // A string, its escapes undone (valid UTF-8).
  virtual bool string_value(std::string_view text) = 0;
  // A number, as written (valid JSON).
  virtual bool number_value(std::string_view text) = 0;
  // true, false or null.
  virtual bool other_value() = 0;
};

// How the values of a text are laid out.
enum class json_layout : std::uint8_t {
  one_value,       // one value, blanks and line ends around it
  value_per_line,  // JSON Lines: one value on each line that is not blank
};

enum class json_outcome : std::uint8_t {
  done,       // the whole text was read
  malformed,  // the text is not JSON of that layout: problem() says why
  rejected,   // the handler stopped the reading
};

class json_reader {
 public:
  explicit json_reader(byte_source& source) : source_(source) {}

  // Passes over spaces, TABs, CRs and LFs; true when a byte follows them.
  bool skip_blanks();
  // True when the bytes that come next are these; nothing is taken.
  bool next_is(std::string_view bytes);
  // Drops the bytes that come next when they are these, as if the text began after them.
  void drop_if_next(std::string_view bytes);
  // Reads the rest of the text in the layout.
  json_outcome read(json_layout layout, json_handler& handler);

  // What made the text malformed.
  std::string_view problem() const { return problem_; }
  // The line (from 1) and the byte in that line (from 1) where reading stopped.
  std::uint64_t line() const { return line_; }
  std::uint64_t column() const { return column_; }

 private:
  bool ensure(std::size_t count);
  int peek();
  void take();
  bool expect_byte(char wanted, const char* problem);
  bool skip_spaces(bool line_ends_too);
  bool read_value(json_handler& handler, unsigned depth);
  bool read_object(json_handler& handler, unsigned depth);
  bool read_array(json_handler& handler, unsigned depth);
  bool read_string();
  bool read_escape();
  bool read_hex4(unsigned& code);
  bool read_number();
  bool read_word(std::string_view word);
  bool fail(const char* problem);

  byte_source& source_;
  std::string buffer_;  // bytes read and not yet taken start at pos_
  std::size_t pos_ = 0;
  bool at_end_ = false;
  bool line_ends_are_blanks_ = true;  // false inside a value of a JSON Lines text
  bool handler_stopped_ = false;
  std::string text_;  // the string just read, escapes undone, or the number just read
  std::string problem_;
  std::uint64_t line_ = 1;
  std::uint64_t column_ = 1;
};

}  // namespace litscan::review
