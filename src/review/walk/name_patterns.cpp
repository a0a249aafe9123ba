#include "review/walk/name_patterns.h"

#include <fnmatch.h>

#include <cstring>

namespace litscan::review {

namespace {

// The program never sets a locale, so fnmatch works in the C locale: byte by byte,
// and FNM_CASEFOLD folds ASCII letters only.
bool matches(const std::string& pattern, const char* name) {
  return fnmatch(pattern.c_str(), name, FNM_CASEFOLD) == 0;
}

}  // namespace

void name_patterns::add_include(std::string_view pattern) {
  if (!includes_given_) includes_.clear();
  includes_given_ = true;
  includes_.emplace_back(pattern);
}

void name_patterns::add_exclude(std::string_view pattern) {
  excludes_.emplace_back(pattern);
}

bool name_patterns::includes(const char* base_name) const {
  for (const std::string& pattern : includes_)
    if (matches(pattern, base_name)) return true;
  return false;
}

bool name_patterns::excludes(const char* base_name, const char* path_below) const {
  const bool same = std::strcmp(base_name, path_below) == 0;
  for (const std::string& pattern : excludes_)
    if (matches(pattern, base_name) || (!same && matches(pattern, path_below))) return true;
  return false;
}

}  // namespace litscan::review
