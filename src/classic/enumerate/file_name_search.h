#pragma once
// The search for the files of a file group: a path whose last part may hold the
// wildcards "*" and "?", matched against the regular files of its directory.

#include <cstdint>
#include <string_view>

#include "classic/enumerate/directory_search.h"

namespace litscan::classic {

// What one step of the search gives.
enum class search_step : std::uint8_t {
  found,       // name() holds the next matching file
  end,         // the search has no further file
  none_found,  // the search's first step found no file, or could not search
};

// One search at a time; names come in the directory's own order.
class file_name_search {
 public:
  // Drops any earlier search; the next step starts a new one over pattern.
  void restart(std::string_view pattern);

  // Drops the search; later steps give the end.
  void stop();

  // The next matching file: found, the end, or none_found on the first step.
  search_step next();

  // The bare name (no directory part) that the last found step gave.
  std::string_view name() const { return name_; }

 private:
  directory_search directory_;
  char pattern_[64] = {};
  std::size_t pattern_length_ = 0;
  bool fits_ = false;      // the pattern given to restart fitted pattern_
  bool starting_ = false;  // the next step starts the search
  std::string_view name_;
};

}  // namespace litscan::classic
