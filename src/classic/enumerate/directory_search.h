#pragma once
// The platform's directory search: the entries of one directory that are regular
// files and match a name pattern, in the directory's own order.

#include <string_view>

struct dirent;

namespace litscan::classic {

class directory_search {
 public:
  directory_search() = default;
  directory_search(const directory_search&) = delete;
  directory_search& operator=(const directory_search&) = delete;
  ~directory_search() { stop(); }

  // Starts a new search of directory (dropping any earlier one) for entries whose
  // names match pattern; false when the directory cannot be read.
  bool start(const char* directory, std::string_view pattern);

  // The next matching regular file, not hidden (no leading "."); nullptr once the
  // search is exhausted, when the search state is released.
  const char* next();

  // Releases the search state.
  void stop();

 private:
  // True when the entry is a regular file, or a symbolic link to one.
  bool is_regular_file(const dirent& entry) const;

  void* stream_ = nullptr;  // the open directory stream
  char directory_[64] = {};
  char pattern_[32] = {};
  std::size_t pattern_length_ = 0;
};

}  // namespace litscan::classic
