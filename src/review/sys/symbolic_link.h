#pragma once
// Reading what a symbolic link names.

#include <string>

#include "review/sys/sys_result.h"

namespace litscan::review {

// The path the symbolic link at path names, as it is written in the link.
sys_result<std::string> read_link(const char* path);

}  // namespace litscan::review
