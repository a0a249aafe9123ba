#pragma once
// The file system as the review run's walk and scan see it: what a named path is,
// the entries of a directory, and opening a source file. Failures come back as errno
// values.

#include <cstdint>
#include <string>
#include <vector>

namespace litscan::review {

// What a path leads to, symbolic links followed.
enum class node_kind : std::uint8_t { directory, regular_file, other };

// Finds what path leads to; returns 0, or the errno when it cannot be reached.
int find_node_kind(const char* path, node_kind& kind);

// One entry of a directory that a walk may take.
struct directory_entry {
  std::string name;
  // A directory itself (never a link to one), or a regular file or a link to one.
  bool is_directory = false;
};

// Lists the entries of the directory at path that are directories or regular files
// (links to regular files included); links that lead to a directory or nowhere, and
// files of other types, are left out. Returns 0, or the errno when the directory
// cannot be read.
int list_directory(const char* path, std::vector<directory_entry>& entries);

// A file as the file system knows it, whatever path leads to it: the walk leaves
// out the one file of this identity that it finds under this name.
struct file_identity {
  std::string name;  // the base name
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// Fills identity's device and inode from an open descriptor; returns 0 or the errno.
int identify_open_file(int descriptor, file_identity& identity);
// True when path leads to the file of that identity.
bool is_same_file(const char* path, const file_identity& identity);

// Opens a source file for reading; returns the descriptor, or -errno.
int open_source(const char* path);
// Closes a source file.
void close_source(int descriptor);

// The number of processors online, at least 1.
unsigned online_processors();

// The English text of an errno value.
std::string error_reason(int error);

}  // namespace litscan::review
