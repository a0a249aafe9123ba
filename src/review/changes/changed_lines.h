#pragma once
// The changed files of a changed-lines mode: each by its root path, with the line
// numbers that its new version adds.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace litscan::review {

// The added lines of one file, in increasing order, each once.
class added_lines {
 public:
  explicit added_lines(const std::vector<std::uint32_t>* lines) : lines_(lines) {}
  // True when one of the lines first to last is added.
  bool any_between(std::uint32_t first, std::uint32_t last) const {
    if (lines_ == nullptr) return false;
    const auto found = std::lower_bound(lines_->begin(), lines_->end(), first);
    return found != lines_->end() && *found <= last;
  }
  // True when the file has an added line.
  bool any() const { return lines_ != nullptr && !lines_->empty(); }

 private:
  const std::vector<std::uint32_t>* lines_;
};

class changed_lines {
 public:
  // Adds line as an added line of the file of root path root_path (shown as the walk
  // shows root paths).
  void add(const std::string& root_path, std::uint32_t line) { files_[root_path].push_back(line); }
  // Puts each file's lines in order, each once; called once all are added.
  void finish();
  // The added lines of the file of root path root_path; none for a file not changed.
  added_lines of(std::string_view root_path) const;

 private:
  // Heterogeneous lookup, so that a root path is looked up without a copy.
  struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, std::vector<std::uint32_t>, text_hash, std::equal_to<>> files_;
};

}  // namespace litscan::review
