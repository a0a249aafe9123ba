/*
 * Reads JSON by recursive descent over a buffer that is refilled block by block, and calls the
 * handler as soon as each piece is complete. The parsing methods look at the next byte through
 * peek(), which refills through ensure(), and move on through take(), which keeps the line and
 * column. A false result travels up through the recursion to read(), where handler_stopped_ tells
 * a refusal by the handler from malformed text. Events already handed over are not taken back when
 * the text later proves malformed.
 */
#include "review/baseline/json_reader.h"

namespace litscan::review {

namespace {

// Deeper nesting is refused: the reader recurses once per level.
constexpr unsigned max_depth = 512;

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Makes count bytes available from pos_, joining as many blocks as that needs. It may move the
// buffer's bytes, so no pointer into buffer_ outlives a call. On false, the bytes not yet taken
// are still there.
bool json_reader::ensure(std::size_t count) {
  while (buffer_.size() - pos_ < count) {
    if (at_end_) return false;
    // What was taken is dropped, so the buffer holds at most one block and a few bytes.
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::string_view block = source_.next_block();
    if (block.empty()) {
      at_end_ = true;
      return false;
    }
    buffer_.append(block);
  }
  return true;
}

int json_reader::peek() {
  // The cast keeps a byte of 0xFF at 255, apart from the -1 that marks the end.
  if (pos_ < buffer_.size() || ensure(1)) return static_cast<unsigned char>(buffer_[pos_]);
  return -1;
}

// A byte must be waiting at pos_, so callers peek() first. The column counts bytes, not
// characters.
void json_reader::take() {
  if (buffer_[pos_] == '\n') {
    ++line_;
    column_ = 1;
  } else {
    ++column_;
  }
  ++pos_;
}

bool json_reader::fail(const char* problem) {
  problem_ = problem;
  // In JSON Lines a value cut off by its line end gets this one message, whatever the parser was
  // expecting there.
  if (!line_ends_are_blanks_ && peek() == '\n') problem_ = "the line ends inside a value";
  return false;
}

bool json_reader::expect_byte(char wanted, const char* problem) {
  if (peek() != static_cast<unsigned char>(wanted)) return fail(problem);
  take();
  return true;
}

// True when a byte follows the blanks. With line_ends_too false that byte may be a line end, which
// is left untaken.
bool json_reader::skip_spaces(bool line_ends_too) {
  for (;;) {
    const int c = peek();
    if (c == ' ' || c == '\t' || c == '\r' || (c == '\n' && line_ends_too))
      take();
    else
      return c != -1;
  }
}

bool json_reader::skip_blanks() {
  return skip_spaces(true);
}

bool json_reader::next_is(std::string_view bytes) {
  return ensure(bytes.size()) && buffer_.compare(pos_, bytes.size(), bytes) == 0;
}

void json_reader::drop_if_next(std::string_view bytes) {
  // Moves pos_ without take(), so the column does not count the dropped bytes.
  if (next_is(bytes)) pos_ += bytes.size();
}

json_outcome json_reader::read(json_layout layout, json_handler& handler) {
  const auto stopped = [this] {
    return handler_stopped_ ? json_outcome::rejected : json_outcome::malformed;
  };
  if (layout == json_layout::one_value) {
    line_ends_are_blanks_ = true;
    skip_spaces(true);
    if (!read_value(handler, 0)) return stopped();
    if (!skip_spaces(true)) return json_outcome::done;
    fail("only blanks may follow the value");
    return json_outcome::malformed;
  }
  for (;;) {
    line_ends_are_blanks_ = true;
    if (!skip_spaces(true)) return json_outcome::done;  // blank lines are passed over
    line_ends_are_blanks_ = false;
    if (!read_value(handler, 0)) return stopped();
    // The line end stays in the buffer; the next turn passes over it as a blank. A last line
    // without one ends the loop just as well.
    if (skip_spaces(false) && peek() != '\n') {
      fail("only blanks may follow the value on its line");
      return json_outcome::malformed;
    }
  }
}

bool json_reader::read_value(json_handler& handler, unsigned depth) {
  // The outermost value has depth 0, so 512 arrays inside one another are read if the innermost is
  // empty; any value inside that one would have depth 512 and is refused.
  if (depth >= max_depth) return fail("values are nested too deeply");
  const auto handled = [this](bool ok) {
    handler_stopped_ = !ok;
    return ok;
  };
  const int c = peek();
  switch (c) {
    case '{':
      return read_object(handler, depth);
    case '[':
      return read_array(handler, depth);
    case '"':
      // The handler gets a view of text_, which the next string or number overwrites: it must copy
      // what it wants to keep.
      return read_string() && handled(handler.string_value(text_));
    case 't':
      return read_word("true") && handled(handler.other_value());
    case 'f':
      return read_word("false") && handled(handler.other_value());
    case 'n':
      return read_word("null") && handled(handler.other_value());
    default:
      if (c == '-' || is_digit(c)) return read_number() && handled(handler.number_value(text_));
      return fail("expected a value");
  }
}

bool json_reader::read_object(json_handler& handler, unsigned depth) {
  take();
  handler_stopped_ = !handler.start_object();
  if (handler_stopped_) return false;
  skip_spaces(line_ends_are_blanks_);
  if (peek() != '}') {
    for (;;) {
      if (peek() != '"') return fail("expected a member name");
      if (!read_string()) return false;
      // The name must be handed over before the value is read, because both use text_.
      handler_stopped_ = !handler.member(text_);
      if (handler_stopped_) return false;
      skip_spaces(line_ends_are_blanks_);
      if (!expect_byte(':', "expected ':' after a member name")) return false;
      skip_spaces(line_ends_are_blanks_);
      if (!read_value(handler, depth + 1)) return false;
      skip_spaces(line_ends_are_blanks_);
      if (peek() != ',') break;
      take();
      // Back at the top a quote is required, so a comma before the closing brace is malformed.
      skip_spaces(line_ends_are_blanks_);
    }
  }
  if (!expect_byte('}', "expected ',' or '}'")) return false;
  handler_stopped_ = !handler.end_object();
  return !handler_stopped_;
}

bool json_reader::read_array(json_handler& handler, unsigned depth) {
  take();
  handler_stopped_ = !handler.start_array();
  if (handler_stopped_) return false;
  skip_spaces(line_ends_are_blanks_);
  if (peek() != ']') {
    for (;;) {
      if (!read_value(handler, depth + 1)) return false;
      skip_spaces(line_ends_are_blanks_);
      if (peek() != ',') break;
      take();
      skip_spaces(line_ends_are_blanks_);
    }
  }
  if (!expect_byte(']', "expected ',' or ']'")) return false;
  handler_stopped_ = !handler.end_array();
  return !handler_stopped_;
}

// Checks the form only and computes no value: "-0.5e+3" is kept whole, "1." and "-" fail. The
// bytes are copied one by one because a number may run across two blocks.
bool json_reader::read_number() {
  text_.clear();
  // The number's bytes are kept, so that the handler can read its value.
  const auto keep = [this] {
    text_.push_back(buffer_[pos_]);
    take();
  };
  const auto digits = [this, &keep] {
    while (is_digit(peek())) keep();
  };
  if (peek() == '-') keep();
  if (peek() == '0')
    keep();  // no leading zeros: "01" is malformed at the "1"
  else if (is_digit(peek()))
    digits();
  else
    return fail("expected a digit");
  if (peek() == '.') {
    keep();
    if (!is_digit(peek())) return fail("expected a digit after the decimal point");
    digits();
  }
  if (peek() == 'e' || peek() == 'E') {
    keep();
    if (peek() == '+' || peek() == '-') keep();
    if (!is_digit(peek())) return fail("expected a digit in the exponent");
    digits();
  }
  return true;
}

// Takes just the word's bytes. In "truex" the word is read and handed on, and the caller then
// fails at the "x".
bool json_reader::read_word(std::string_view word) {
  for (const char c : word) {
    if (peek() != static_cast<unsigned char>(c)) return fail("expected a value");
    take();
  }
  return true;
}

}  // namespace litscan::review
