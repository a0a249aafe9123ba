/*
 * Puts added lines into the order that the binary search of added_lines needs, and hands out views
 * that point into the map and must not outlive it.
 */
#include "review/changes/changed_lines.h"

namespace litscan::review {

void changed_lines::finish() {
  for (auto& [path, lines] : files_) {
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  }
}

added_lines changed_lines::of(std::string_view root_path) const {
  const auto found = files_.find(root_path);
  return added_lines(found == files_.end() ? nullptr : &found->second);
}

}  // namespace litscan::review
