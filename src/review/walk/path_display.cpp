/*
 * Builds the prefix of walked paths and makes a path showable as UTF-8. The path is judged whole:
 * one invalid sequence has every byte above ASCII re-encoded, even those of valid characters.
 */
#include "review/walk/path_display.h"

#include "review/read/utf8_check.h"

namespace litscan::review {

std::string walk_prefix(std::string_view directory) {
  if (directory == ".") return {};
  std::string prefix(directory);
  if (prefix.empty() || prefix.back() != '/') prefix.push_back('/');
  return prefix;
}

bool shows_as_is(std::string_view path) {
  return is_valid_utf8(path);
}

void append_shown_path(std::string& out, std::string_view path) {
  if (shows_as_is(path)) {
    out.append(path);
    return;
  }
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // The top two bits go into the first byte, the low six into the second: 0xE9 gives 0xC3
      // 0xA9.
      out.push_back(static_cast<char>(0xC0 | byte >> 6));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
}

}  // namespace litscan::review
