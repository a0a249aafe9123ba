// The strings of a JSON text: their escapes undone and their UTF-8 checked.
#include <string>

#include "review/baseline/json_reader.h"
#include "review/read/utf8_check.h"

namespace litscan::review {

namespace {

// Gives -1 for the end of the text too, since peek() returns -1 there.
int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which read_escape() sees to. The first
// byte tells the length and each later one carries six bits: 0x20AC becomes E2 82 AC.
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

// The caller has seen the opening quote. The result is left in text_, for member names and string
// values alike.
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
    // The block ended inside the string. The next turn has ensure() fetch another, after which the
    // pointers are worked out anew.
    if (p == end) continue;
    if (*p == '"') break;
    // For a line end in a JSON Lines text, fail() puts its own message in place of this one.
    if (*p != '\\') return fail("a control character stands unescaped in a string");
    if (!read_escape()) return false;
  }
  take();
  // Checked on the whole string, as a character's bytes may be split between two blocks.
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
  // The second half of a pair is read further down, together with its first half, so one met here
  // has no partner.
  if (code >= 0xDC00 && code <= 0xDFFF) return fail("a lone surrogate in a string");
  if (code >= 0xD800 && code <= 0xDBFF) {
    // A character past U+FFFF comes as a surrogate pair: \uD8xx\uDCxx.
    unsigned low = 0;
    // next_is() takes nothing, so on failure the position stays right after the first half.
    if (!next_is("\\u")) return fail("a lone surrogate in a string");
    take();
    take();
    if (!read_hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return fail("a lone surrogate in a string");
    // Each half gives ten bits: for D83D and DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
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

}  // namespace litscan::review
