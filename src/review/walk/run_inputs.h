#pragma once
// The files a run reads, for the check that its -o FILE is none of them: the paths
// named on the command line or in a list, the files the run reads besides its
// sources (the config file, a list of paths, a diff), and the files the walk took.

#include <string>
#include <string_view>
#include <vector>

#include "review/sys/directory.h"
#include "review/walk/path_list.h"

namespace litscan::review {

class run_inputs {
 public:
  // Notes a path the run names or reads: an input unless it is a directory, whose
  // files the walk gives. Kept by name, and looked at only when the check is made.
  void add(std::string_view path) { paths_.emplace_back(path); }
  // True when the file of that identity is one of the noted paths, symbolic links
  // followed, or one of the files to scan in walked.
  bool include(const node_status& file, const path_list& walked) const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace litscan::review
