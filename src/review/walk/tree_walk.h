#pragma once
// The walk: what each path named on the command line adds to the run's list.

#include <string>

#include "review/walk/file_patterns.h"
#include "review/walk/path_list.h"
#include "review/walk/root_path.h"

namespace litscan::review {

struct walk_settings {
  const file_patterns* patterns = nullptr;
  bool hidden = false;              // also take names that begin with "."
  const path_base* base = nullptr;  // where root paths are made from
  // Follow the symbolic links met in a walk (--follow); else they are passed over.
  bool follow_links = false;
};

// Adds what the named path stands for: a directory's files, walked recursively and
// put in byte order of their shown paths, with its unreadable directories in their
// places; any other path as one file, whatever its name and type; or the path's
// failure when it cannot be reached. A named path is followed when it is a symbolic
// link. Returns false when a break stopped the walk.
bool add_named_path(const std::string& path, const walk_settings& settings, path_list& list);

}  // namespace litscan::review
