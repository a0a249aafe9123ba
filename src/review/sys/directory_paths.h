#pragma once
// The directories the review run places its paths by: the working directory, a
// directory resolved to its real path, and whether a directory holds an entry.

#include <string>

#include "review/sys/sys_result.h"

namespace litscan::review {

// The working directory, as getcwd(3) gives it.
sys_result<std::string> working_directory();

// The real path of path (realpath(3): absolute, symlinks resolved); fails with
// ENOTDIR when it leads to no directory.
sys_result<std::string> real_directory(const char* path);

// True when directory holds an entry of that name that leads somewhere (stat(2)
// follows symlinks, so a dangling one does not count).
bool holds_entry(const std::string& directory, const char* name);

}  // namespace litscan::review
