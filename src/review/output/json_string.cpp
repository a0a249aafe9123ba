#include "review/output/json_string.h"

#include <cstdint>
#include <cstring>

namespace litscan::review {

namespace {

bool needs_escape(unsigned char c) {
  return c < 0x20 || c == '"' || c == '\\';
}

// True when any of the eight bytes at bytes needs an escape: a word-at-a-time test,
// since most text has none. Each part is exact about whether any byte matches.
bool word_needs_escape(const char* bytes) {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t highs = 0x8080808080808080;
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  const auto has_zero_byte = [](std::uint64_t w) { return (w - ones) & ~w; };
  const std::uint64_t below_space = (word - ones * 0x20) & ~word;
  const std::uint64_t quote = has_zero_byte(word ^ (ones * '"'));
  const std::uint64_t backslash = has_zero_byte(word ^ (ones * '\\'));
  return ((below_space | quote | backslash) & highs) != 0;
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
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (utf8.size() - i >= 8 && !word_needs_escape(utf8.data() + i)) {
      i += 8;
      continue;
    }
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (needs_escape(c)) {
      out.append(utf8.data() + run, i - run);
      append_escape(out, c);
      run = i + 1;
    }
    ++i;
  }
  out.append(utf8.data() + run, utf8.size() - run);
}

}  // namespace litscan::review
