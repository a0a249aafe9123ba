/*
 * Holds the include and exclude patterns and answers true at the first match, so the order of the
 * patterns does not change an answer. Includes start from a default set; excludes start empty and
 * then match nothing.
 */
#include "review/walk/file_patterns.h"

namespace litscan::review {

file_patterns::file_patterns() {
  for (const char* pattern : {"*.cbl", "*.cob", "*.cobol", "*.cpy"})
    includes_.emplace_back(pattern);
}

bool file_patterns::add_include(std::string_view pattern) {
  if (pattern.ends_with('/')) return false;
  // Only the first accepted pattern clears the defaults; a refused one has already returned and
  // leaves them in force.
  if (!includes_given_) includes_.clear();
  includes_given_ = true;
  includes_.emplace_back(pattern);
  return true;
}

void file_patterns::add_exclude(std::string_view pattern) {
  excludes_.emplace_back(pattern);
}

bool file_patterns::includes(const char* base_name, std::string_view root_path) const {
  for (const path_pattern& pattern : includes_)
    if (pattern.matches(base_name, root_path, false)) return true;
  return false;
}

bool file_patterns::excludes(const char* base_name, std::string_view root_path,
                             bool is_directory) const {
  for (const path_pattern& pattern : excludes_)
    if (pattern.matches(base_name, root_path, is_directory)) return true;
  return false;
}

}  // namespace litscan::review
