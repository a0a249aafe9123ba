#pragma once
// The file system as the review run's walk sees it: what a named path is, and the
// entries of a directory.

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

// One entry of a directory that a walk may take.
struct directory_entry {
  std::string name;
  // A directory itself (never a link to one), or a regular file or a link to one.
  bool is_directory = false;
};

// Lists the entries of the directory at path that are directories or regular files
// (links to regular files included); links that lead to a directory or nowhere, and
// files of other types, are left out. Fails when the directory cannot be read.
sys_result<> list_directory(const char* path, std::vector<directory_entry>& entries);

}  // namespace litscan::review
