#include "classic/enumerate/pattern_match.h"

#include "common/ascii.h"

namespace litscan::classic {

namespace {

// Wildcard matching with one remembered "*": on a mismatch the last "*" takes one
// more character, which keeps the work linear in practice and never recursive.
bool wildcard_match(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t star = std::string_view::npos, star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_name = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || ascii_upper(pattern[p]) == ascii_upper(name[n]))) {
      ++p, ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool name_matches(std::string_view pattern, std::string_view name) {
  if (wildcard_match(pattern, name)) return true;
  const bool ends_in_dot_star = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return ends_in_dot_star && name.find('.') == std::string_view::npos &&
         wildcard_match(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace litscan::classic
