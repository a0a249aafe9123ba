#include "review/walk/path_pattern.h"

#include <fnmatch.h>

#include <cstring>

namespace litscan::review {

namespace {

// The program never sets a locale, so fnmatch works in the C locale: byte by byte,
// and FNM_CASEFOLD folds ASCII letters only.
bool name_matches(const char* pattern, const char* name, int flags) {
  return fnmatch(pattern, name, flags | FNM_CASEFOLD) == 0;
}

// The components of a path pattern's body between its "/"s, empty ones kept.
// "**/**" is "**": dropping the repeats keeps the matching in proportion.
std::vector<std::string> pattern_parts(std::string_view body) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t slash = body.find('/');
    const std::string_view part = body.substr(0, slash);
    if (part != "**" || parts.empty() || parts.back() != "**") parts.emplace_back(part);
    if (slash == std::string_view::npos) return parts;
    body.remove_prefix(slash + 1);
  }
}

// True when the pattern's components match the path's, which are the C strings
// that follow one another in components, count of them.
bool parts_match(const std::vector<std::string>& pattern, const char* components,
                 std::size_t count) {
  std::vector<const char*> path(count);
  for (std::size_t t = 0; t < count; ++t, components += std::strlen(components) + 1)
    path[t] = components;
  // after[t]: the pattern's components from p on match the path's from t on, worked
  // out from the last pattern component back, so that no match is tried twice.
  std::vector<char> after(count + 1, 0);
  after[count] = 1;
  std::vector<char> here(count + 1, 0);
  for (std::size_t p = pattern.size(); p-- > 0;) {
    const bool last = p + 1 == pattern.size();
    if (pattern[p] == "**" && last) {
      // Everything below: one component or more.
      for (std::size_t t = 0; t <= count; ++t) here[t] = t < count;
    } else if (pattern[p] == "**") {
      // Zero or more whole folders: any later start will do.
      char any = 0;
      for (std::size_t t = count + 1; t-- > 0;) here[t] = any = static_cast<char>(any | after[t]);
    } else {
      for (std::size_t t = 0; t <= count; ++t)
        here[t] =
            t < count && after[t + 1] && name_matches(pattern[p].c_str(), path[t], FNM_PATHNAME);
    }
    after.swap(here);
  }
  return after[0] != 0;
}

// True when the pattern's components match the root path.
bool parts_match_path(const std::vector<std::string>& pattern, std::string_view root_path) {
  // The path's components as C strings in one copy, each "/" made a terminator.
  std::string components(root_path);
  std::size_t count = 1;
  for (char& c : components)
    if (c == '/') {
      c = '\0';
      ++count;
    }
  return parts_match(pattern, components.c_str(), count);
}

}  // namespace

bool path_pattern_matches(std::string_view body, std::string_view root_path) {
  return parts_match_path(pattern_parts(body), root_path);
}

path_pattern::path_pattern(std::string_view written) : written_(written) {
  std::string_view body = written;
  if (body.size() > 1 && body.back() == '/') {
    directories_only_ = true;
    body.remove_suffix(1);
  }
  is_path_ = body.find('/') != std::string_view::npos;
  // A leading "/" only anchors the pattern at the root, which it is anyway.
  if (is_path_ && body.starts_with('/')) body.remove_prefix(1);
  body_ = body;
  if (is_path_) parts_ = pattern_parts(body);
}

bool path_pattern::matches(const char* base_name, std::string_view root_path,
                           bool is_directory) const {
  if (directories_only_ && !is_directory) return false;
  if (is_path_) return parts_match_path(parts_, root_path);
  return name_matches(body_.c_str(), base_name, 0);
}

}  // namespace litscan::review
