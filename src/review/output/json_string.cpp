#include "review/output/json_string.h"

#include <cstdint>

#include "review/output/byte_marks.h"

namespace litscan::review {

namespace {

bool needs_escape(unsigned char c) {
  return c < 0x20 || c == '"' || c == '\\';
}

// Marks the bytes of word that need an escape (byte_marks.h). A control byte takes
// its top bit from the subtraction of 20h, as a zero byte does from that of 01h.
std::uint64_t escape_marks(std::uint64_t word) {
  const std::uint64_t below_space = (word - byte_ones * 0x20) & ~word & byte_tops;
  return below_space | byte_marks(word, '"') | byte_marks(word, '\\');
}

void append_escape(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out.append("\\\"");
      return;
    case '\\':
      out.append("\\\\");
      return;
    case '\b':
      out.append("\\b");
      return;
    case '\f':
      out.append("\\f");
      return;
    case '\n':
      out.append("\\n");
      return;
    case '\r':
      out.append("\\r");
      return;
    case '\t':
      out.append("\\t");
      return;
    default:
      constexpr char hex[] = "0123456789abcdef";
      const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
      out.append(code, sizeof code);
  }
}

}  // namespace

void append_json_string(std::string& out, std::string_view utf8) {
  out.push_back('"');
  append_json_escaped(out, utf8);
  out.push_back('"');
}

void append_json_escaped(std::string& out, std::string_view utf8) {
  // Runs of plain bytes go in whole; most strings have no byte to escape.
  const char* next = utf8.data();
  const char* const end = next + utf8.size();
  for (;;) {
    const std::size_t run =
        plain_run(next, static_cast<std::size_t>(end - next), escape_marks, needs_escape);
    out.append(next, run);
    next += run;
    if (next == end) return;
    append_escape(out, static_cast<unsigned char>(*next++));
  }
}

}  // namespace litscan::review
