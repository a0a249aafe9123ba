#pragma once
// A file as the file system knows it, whatever path leads to it.

#include <cstdint>
#include <string>

#include "review/sys/sys_result.h"

namespace litscan::review {

// The walk leaves out the one file of this identity that it finds under this name.
struct file_identity {
  std::string name;  // the base name
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
};

// Fills identity's device and inode from an open descriptor.
sys_result<> identify_open_file(int descriptor, file_identity& identity);
// True when path leads to the file of that identity.
bool is_same_file(const char* path, const file_identity& identity);

}  // namespace litscan::review
