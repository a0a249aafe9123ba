#pragma once
// Which names a walk takes: the include patterns a file's base name must match, and
// the exclude patterns that leave files and directories out. Patterns are matched
// with fnmatch(3) in the C locale, byte by byte, without FNM_PATHNAME ("*" also
// matches "/"), ignoring the case of ASCII letters.

#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

class name_patterns {
 public:
  // Adds an include pattern; the first one replaces the default set (*.cbl, *.cob,
  // *.cobol, *.cpy).
  void add_include(std::string_view pattern);
  // Adds an exclude pattern.
  void add_exclude(std::string_view pattern);

  // True when a file of this base name is taken, as far as the include patterns go.
  bool includes(const char* base_name) const;
  // True when an exclude pattern matches the base name or the path below the walked
  // directory.
  bool excludes(const char* base_name, const char* path_below) const;

 private:
  std::vector<std::string> includes_ = {"*.cbl", "*.cob", "*.cobol", "*.cpy"};
  std::vector<std::string> excludes_;
  bool includes_given_ = false;
};

}  // namespace litscan::review
