#pragma once
// The run's list of paths in output order: the files to scan and, in their places,
// the paths that could not be reached or read. It is the only part of the run that
// grows with the tree, so every path is kept once in one block of bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

// What an entry of the list stands for.
enum class path_state : std::uint8_t {
  file,        // a file to scan
  not_found,   // a named path that does not exist (ENOENT, ENOTDIR)
  unreadable,  // a named path or a walked directory that cannot be read
};

// How a file to scan came into the list, which says how it is opened.
enum class file_origin : std::uint8_t {
  named,        // named by the user: read whatever it is, links followed
  walked,       // found in a walk: read only while a regular file, no link followed
  walked_link,  // found in a walk through a link that --follow followed
};

// One entry, valid while the list is not changed.
struct path_entry {
  std::string_view shown;   // as the output shows it (UTF-8)
  std::string_view opened;  // as the file system knows it
  std::string_view root;    // its root path, shown as the path is (UTF-8)
  path_state state = path_state::file;
  file_origin origin = file_origin::named;
  int error = 0;  // the errno of a path that could not be reached or read
};

class path_list {
 public:
  // Adds a file to scan at path, whose root path is root.
  void add_file(std::string_view path, std::string_view root,
                file_origin origin = file_origin::named) {
    add(path, root, path_state::file, origin, 0);
  }
  // Adds a path that could not be reached or read, with its errno.
  void add_failure(std::string_view path, std::string_view root, path_state state, int error) {
    add(path, root, state, file_origin::named, error);
  }

  std::size_t size() const { return entries_.size(); }
  path_entry operator[](std::size_t index) const;
  // The number of files to scan.
  std::size_t file_count() const { return file_count_; }

  // Puts the entries from first on in byte order of their shown paths.
  void sort_from(std::size_t first);

  // Drops the files to scan for which drop(entry) is true, keeping the order of the
  // rest; gives how many were dropped.
  template <typename Predicate>
  std::size_t drop_files_if(Predicate drop) {
    const auto kept = std::remove_if(entries_.begin(), entries_.end(), [&](const stored& entry) {
      return entry.state == path_state::file && drop(entry_of(entry));
    });
    const auto dropped = static_cast<std::size_t>(entries_.end() - kept);
    entries_.erase(kept, entries_.end());
    file_count_ -= dropped;
    return dropped;
  }

 private:
  struct stored {
    std::size_t offset;  // of the shown path in bytes_
    std::uint32_t shown_length;
    std::uint32_t opened_length;  // the opened path follows the shown one; 0 when they agree
    std::uint32_t root_length;    // the root path follows them; 0 when it is the shown one
    path_state state;
    file_origin origin;
    int error;
  };

  void add(std::string_view path, std::string_view root, path_state state, file_origin origin,
           int error);
  std::string_view shown(const stored& entry) const {
    return {bytes_.data() + entry.offset, entry.shown_length};
  }
  std::string_view opened(const stored& entry) const;
  path_entry entry_of(const stored& entry) const {
    return {shown(entry), opened(entry), root(entry), entry.state, entry.origin, entry.error};
  }
  std::string_view root(const stored& entry) const;

  std::string bytes_;
  std::vector<stored> entries_;
  std::size_t file_count_ = 0;
};

}  // namespace litscan::review
