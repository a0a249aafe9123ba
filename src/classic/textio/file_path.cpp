/*
 * Turns a name field that ends at a space or NUL into two spellings of one path. The name is
 * measured, refused if empty, too long or drive-prefixed, then checked part by part between its
 * separators. Copying starts only after every check has passed, so a refused name leaves path
 * untouched.
 */
#include "classic/textio/file_path.h"

#include <cstring>

#include "classic/textio/file_status.h"
#include "common/ascii.h"

namespace litscan::classic {

namespace {

bool is_separator(char c) {
  return c == '/' || c == '\\';
}

bool is_forbidden_in_part(char c) {
  // strchr also finds the NUL that ends its list, so NUL has to be excluded separately.
  return std::strchr("\"[]:;|<>+=,", c) != nullptr && c != '\0';
}

// A part may hold one "." at most, and may start with "." only as "." or "..".
bool part_is_valid(const char* part, std::size_t length) {
  std::size_t dots = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (is_forbidden_in_part(part[i])) return false;
    dots += part[i] == '.';
  }
  if (length > 0 && part[0] == '.') return (length == 1) || (length == 2 && part[1] == '.');
  // A.TXT passes with one dot, while A.B.TXT has two and is refused.
  return dots <= 1;
}

// Checks the separators and every part between them.
bool parts_are_valid(const char* name, std::size_t length) {
  std::size_t i = 0;
  std::size_t leading = 0;
  while (i < length && is_separator(name[i])) ++i, ++leading;
  // Two leading separators pass and three do not; later a doubled one is refused, but a single one
  // may end the name: //A/B/ passes, A//B does not.
  if (leading > 2) return false;
  while (i < length) {
    const std::size_t start = i;
    while (i < length && !is_separator(name[i])) ++i;
    if (!part_is_valid(name + start, i - start)) return false;
    if (i < length) {
      ++i;  // the separator
      if (i < length && is_separator(name[i])) return false;
    }
  }
  return true;
}

}  // namespace

std::uint8_t make_file_path(const char* field, std::size_t width, file_path& path) {
  std::size_t length = 0;
  while (length < width && field[length] != ' ' && field[length] != '\0') ++length;
  // A drive prefix has no counterpart on this platform.
  if (length == 0 || length >= path_room || (length >= 2 && field[1] == ':'))
    return error_number::bad_name;
  if (!parts_are_valid(field, length)) return error_number::bad_name;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = field[i] == '\\' ? '/' : field[i];
    path.platform[i] = c;
    path.stored[i] = ascii_upper(c);
  }
  path.platform[length] = path.stored[length] = '\0';
  path.length = length;
  return 0;
}

}  // namespace litscan::classic
