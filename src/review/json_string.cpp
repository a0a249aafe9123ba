/*
 * Writes a text as a quoted JSON string, copying it in stretches that are broken only at the bytes
 * JSON does not allow as they are.
 */
#include "review/json_string.h"

namespace litscan::review {

namespace {

bool needs_escape(unsigned char c) {
  // Bytes of 80h and above pass unchanged, so the output is valid UTF-8 only when the input is.
  return c < 0x20 || c == '"' || c == '\\';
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
  // Runs of plain bytes go in whole; most strings have no byte to escape.
  std::size_t run = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (!needs_escape(c)) continue;
    out.append(utf8.data() + run, i - run);
    append_escape(out, c);
    run = i + 1;
  }
  // The bytes after the last escape, or the whole text when there was none.
  out.append(utf8.data() + run, utf8.size() - run);
  out.push_back('"');
}

}  // namespace litscan::review
