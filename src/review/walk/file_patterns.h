#pragma once
// Which files and directories a run takes: the include patterns a file found in a
// walk must match, and the exclude patterns that leave files and directories out,
// named ones included. Each is a name pattern or a path pattern (path_pattern.h).

#include <string_view>
#include <vector>

#include "review/walk/path_pattern.h"

namespace litscan::review {

class file_patterns {
 public:
  file_patterns();

  // Adds an include pattern; the first one replaces the default set (*.cbl, *.cob,
  // *.cobol, *.cpy). False, adding nothing, for one that ends in "/": only files are
  // included.
  bool add_include(std::string_view pattern);
  // Adds an exclude pattern.
  void add_exclude(std::string_view pattern);

  // True when a file of this base name and root path is taken, as far as the
  // include patterns go.
  bool includes(const char* base_name, std::string_view root_path) const;
  // True when an exclude pattern leaves out the file or directory of this base name
  // and root path.
  bool excludes(const char* base_name, std::string_view root_path, bool is_directory) const;

  // The include patterns in force, in their order.
  const std::vector<path_pattern>& include_patterns() const { return includes_; }

 private:
  std::vector<path_pattern> includes_;
  std::vector<path_pattern> excludes_;
  bool includes_given_ = false;
};

}  // namespace litscan::review
