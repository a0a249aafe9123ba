#pragma once
// Reading a small input whole: a diff, a list of files, a config file.

#include <string>

#include "review/sys/sys_result.h"

namespace litscan::review {

// Reads the descriptor to its end; fails with the errno of a failed read.
sys_result<std::string> read_to_end(int descriptor);

// Reads the file at path whole, or standard input when path is "-"; fails with the
// errno of the open or the read.
sys_result<std::string> read_whole_file(const std::string& path);

}  // namespace litscan::review
