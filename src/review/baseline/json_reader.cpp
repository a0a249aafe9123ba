#include "review/baseline/json_reader.h"

#include "review/read/utf8_check.h"

namespace litscan::review {

namespace {

// Deeper nesting is refused: the reader recurses once per level.
constexpr unsigned max_depth = 512;

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

int hex_value(int c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_utf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | code >> 6));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | code >> 12));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | code >> 18));
    out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace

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
  if (pos_ < buffer_.size() || ensure(1)) return static_cast<unsigned char>(buffer_[pos_]);
  return -1;
}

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
  if (!line_ends_are_blanks_ && peek() == '\n') problem_ = "the line ends inside a value";
  return false;
}

bool json_reader::expect_byte(char wanted, const char* problem) {
  if (peek() != static_cast<unsigned char>(wanted)) return fail(problem);
  take();
  return true;
}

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
    if (skip_spaces(false) && peek() != '\n') {
      fail("only blanks may follow the value on its line");
      return json_outcome::malformed;
    }
  }
}

bool json_reader::read_value(json_handler& handler, unsigned depth) {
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
      return read_string() && handled(handler.string_value(text_));
    case 't':
      return read_word("true") && handled(handler.other_value());
    case 'f':
      return read_word("false") && handled(handler.other_value());
    case 'n':
      return read_word("null") && handled(handler.other_value());
    default:
      if (c == '-' || is_digit(c)) return read_number() && handled(handler.other_value());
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
      handler_stopped_ = !handler.member(text_);
      if (handler_stopped_) return false;
      skip_spaces(line_ends_are_blanks_);
      if (!expect_byte(':', "expected ':' after a member name")) return false;
      skip_spaces(line_ends_are_blanks_);
      if (!read_value(handler, depth + 1)) return false;
      skip_spaces(line_ends_are_blanks_);
      if (peek() != ',') break;
      take();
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

bool json_reader::read_string() {
  take();
  text_.clear();
  for (;;) {
    if (!ensure(1)) return fail("a string is not closed");
    // The bytes up to the next quote, backslash or control character go in whole;
    // none of them is a line end, so only the column moves.
    const char* const begin = buffer_.data() + pos_;
    const char* const end = buffer_.data() + buffer_.size();
    const char* p = begin;
    while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
    text_.append(begin, p);
    pos_ += static_cast<std::size_t>(p - begin);
    column_ += static_cast<std::uint64_t>(p - begin);
    if (p == end) continue;
    if (*p == '"') break;
    if (*p != '\\') return fail("a control character stands unescaped in a string");
    if (!read_escape()) return false;
  }
  take();
  if (!is_valid_utf8(text_)) return fail("a string is not valid UTF-8");
  return true;
}

bool json_reader::read_escape() {
  take();
  const int c = peek();
  const char* plain = nullptr;
  switch (c) {
    case '"':
      plain = "\"";
      break;
    case '\\':
      plain = "\\";
      break;
    case '/':
      plain = "/";
      break;
    case 'b':
      plain = "\b";
      break;
    case 'f':
      plain = "\f";
      break;
    case 'n':
      plain = "\n";
      break;
    case 'r':
      plain = "\r";
      break;
    case 't':
      plain = "\t";
      break;
    case 'u':
      break;
    default:
      return fail(c == -1 ? "a string is not closed" : "an unknown escape in a string");
  }
  take();
  if (plain != nullptr) {
    text_.append(plain);
    return true;
  }
  unsigned code = 0;
  if (!read_hex4(code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return fail("a lone surrogate in a string");
  if (code >= 0xD800 && code <= 0xDBFF) {
    // A character past U+FFFF comes as a surrogate pair: \uD8xx\uDCxx.
    unsigned low = 0;
    if (!next_is("\\u")) return fail("a lone surrogate in a string");
    take();
    take();
    if (!read_hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return fail("a lone surrogate in a string");
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  append_utf8(text_, code);
  return true;
}

bool json_reader::read_hex4(unsigned& code) {
  code = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hex_value(peek());
    if (digit < 0) return fail("expected four hexadecimal digits after \\u");
    code = code << 4 | static_cast<unsigned>(digit);
    take();
  }
  return true;
}

bool json_reader::read_number() {
  const auto digits = [this] {
    while (is_digit(peek())) take();
  };
  if (peek() == '-') take();
  if (peek() == '0')
    take();  // no leading zeros: "01" is malformed at the "1"
  else if (is_digit(peek()))
    digits();
  else
    return fail("expected a digit");
  if (peek() == '.') {
    take();
    if (!is_digit(peek())) return fail("expected a digit after the decimal point");
    digits();
  }
  if (peek() == 'e' || peek() == 'E') {
    take();
    if (peek() == '+' || peek() == '-') take();
    if (!is_digit(peek())) return fail("expected a digit in the exponent");
    digits();
  }
  return true;
}

bool json_reader::read_word(std::string_view word) {
  for (const char c : word) {
    if (peek() != static_cast<unsigned char>(c)) return fail("expected a value");
    take();
  }
  return true;
}

}  // namespace litscan::review
