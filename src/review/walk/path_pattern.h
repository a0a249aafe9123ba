#pragma once
// Matching one pattern of --include or --exclude against a file or a directory.
// A pattern whose only "/" is at its end, or that has none, is a name pattern: it
// is matched against the base name, "*" matching any bytes. Any other is a path
// pattern, matched against the whole root path, where "*", "?" and brackets never
// match "/" and "**" stands for whole folders. Both ignore the case of ASCII letters.

#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

// One pattern, taken apart once.
class path_pattern {
 public:
  explicit path_pattern(std::string_view written);

  // The pattern as it was written, for messages.
  const std::string& written() const { return written_; }
  // True when it ended in "/": it matches directories only.
  bool directories_only() const { return directories_only_; }
  // True when it is matched against the root path, not the base name.
  bool is_path_pattern() const { return is_path_; }

  // True when it matches an entry of that base name and root path.
  bool matches(const char* base_name, std::string_view root_path, bool is_directory) const;

 private:
  std::string written_;
  std::string body_;  // without the trailing "/" and, for a path pattern, the leading "/"
  std::vector<std::string> parts_;  // a path pattern's components, taken apart once
  bool directories_only_ = false;
  bool is_path_ = false;
};

// True when a path pattern body (no leading "/") matches the root path: "**/" at the
// start and "/**/" inside match zero or more whole folders, "/**" at the end
// everything below, any other "**" is "*"; the rest is fnmatch(3) with FNM_PATHNAME,
// ASCII case ignored.
bool path_pattern_matches(std::string_view body, std::string_view root_path);

}  // namespace litscan::review
