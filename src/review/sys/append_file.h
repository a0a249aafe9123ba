#pragma once
// Adding text to the end of a file that others write too, such as a CI job's summary.

#include <string_view>

#include "review/sys/sys_result.h"

namespace litscan::review {

// Opens path for appending (created, mode 0666 less the umask, when it is missing),
// writes all of bytes at its end and closes it; fails with the errno of the first
// step that failed.
sys_result<> append_to_file(const char* path, std::string_view bytes);

}  // namespace litscan::review
