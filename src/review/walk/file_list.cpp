/*
 * Cuts a list into names at its separator, from front to back.
 */
#include "review/walk/file_list.h"

namespace litscan::review {

std::vector<std::string> split_file_list(std::string_view text, list_separator separator) {
  std::vector<std::string> names;
  const char end = static_cast<char>(separator);
  while (!text.empty()) {
    const std::size_t found = text.find(end);
    std::string_view name = text.substr(0, found);
    // The last name needs no separator after it: by line, a CR LF LF b gives a and b, the empty
    // line dropped.
    text.remove_prefix(found == std::string_view::npos ? text.size() : found + 1);
    if (separator == list_separator::line_end && name.ends_with('\r')) name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

}  // namespace litscan::review
