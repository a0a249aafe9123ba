#pragma once
// The file system as the review run's walk sees it: what a named path is, and the
// directories of a walk, each opened from its parent's descriptor, so that a tree
// of any depth is walked and a symbolic link is followed only when asked.

#include <cstdint>
#include <string>
#include <vector>

#include "review/sys/sys_result.h"

namespace litscan::review {

// What a path leads to.
enum class node_kind : std::uint8_t { directory, regular_file, symbolic_link, other };

// Finds what path leads to, symbolic links followed (never symbolic_link).
sys_result<node_kind> find_node_kind(const char* path);
// Finds what path itself is, a symbolic link not followed.
sys_result<node_kind> find_link_kind(const char* path);

// What a file is and which one it is, as the file system knows it.
struct node_status {
  node_kind kind = node_kind::other;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// One entry of a directory, as the directory holds it: a symbolic link is a link.
struct directory_entry {
  std::string name;
  node_kind kind = node_kind::other;
};

// The descriptor that stands for the working directory.
extern const int working_directory_descriptor;

// Opens the directory `name` in the open directory `parent` for reading; a name of
// any length. A symbolic link at name is followed only with follow_link.
sys_result<int> open_directory_at(int parent, const char* name, bool follow_link);
// Closes a directory opened with open_directory_at.
void close_directory(int directory);
// What the open descriptor is.
sys_result<node_status> open_node_status(int descriptor);
// What the entry `name` of the open directory is, or leads to with follow_link.
sys_result<node_status> entry_status(int directory, const char* name, bool follow_link);

// Lists the entries of the open directory, "." and ".." left out; the descriptor
// stays open. Fails when the directory cannot be read.
sys_result<> list_directory(int directory, std::vector<directory_entry>& entries);

}  // namespace litscan::review
