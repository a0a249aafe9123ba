#include "review/walk/path_pattern.h"

#include <fnmatch.h>

#include <vector>

namespace litscan::review {

namespace {

// The program never sets a locale, so fnmatch works in the C locale: byte by byte,
// and FNM_CASEFOLD folds ASCII letters only.
bool name_matches(const char* pattern, const char* name, int flags) {
  return fnmatch(pattern, name, flags | FNM_CASEFOLD) == 0;
}

// The components of path between its "/"s, empty ones kept.
std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t slash = path.find('/');
    parts.emplace_back(path.substr(0, slash));
    if (slash == std::string_view::npos) return parts;
    path.remove_prefix(slash + 1);
  }
}

}  // namespace

bool path_pattern_matches(std::string_view body, std::string_view root_path) {
  std::vector<std::string> pattern = components(body);
  // "**/**" is "**": dropping the repeats keeps the work below in proportion.
  for (std::size_t i = 1; i < pattern.size();)
    if (pattern[i] == "**" && pattern[i - 1] == "**")
      pattern.erase(pattern.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  const std::vector<std::string> path = components(root_path);
  // after[t]: the pattern's components from p on match the path's from t on, taken
  // from the last pattern component back, so that no match is tried twice.
  const std::size_t n = path.size();
  std::vector<char> after(n + 1, 0);
  after[n] = 1;
  std::vector<char> here(n + 1, 0);
  for (std::size_t p = pattern.size(); p-- > 0;) {
    const bool last = p + 1 == pattern.size();
    if (pattern[p] == "**" && last) {
      // Everything below: one component or more.
      for (std::size_t t = 0; t <= n; ++t) here[t] = t < n;
    } else if (pattern[p] == "**") {
      // Zero or more whole folders: any later start will do.
      char any = 0;
      for (std::size_t t = n + 1; t-- > 0;) here[t] = any = static_cast<char>(any | after[t]);
    } else {
      for (std::size_t t = 0; t <= n; ++t)
        here[t] = t < n && after[t + 1] &&
                  name_matches(pattern[p].c_str(), path[t].c_str(), FNM_PATHNAME);
    }
    after.swap(here);
  }
  return after[0] != 0;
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
}

bool path_pattern::matches(const char* base_name, std::string_view root_path,
                           bool is_directory) const {
  if (directories_only_ && !is_directory) return false;
  if (is_path_) return path_pattern_matches(body_, root_path);
  return name_matches(body_.c_str(), base_name, 0);
}

}  // namespace litscan::review
