#pragma once
// The file-name routine: one search at a time over a file group, one name per call,
// through four fields that the caller owns: a thin entry over file_name_search.

#include <cstddef>

namespace litscan::classic {

// Width of the pattern and found-name fields.
inline constexpr std::size_t name_field_width = 32;

// search_pattern: 32 bytes, the group ended by a NUL. search_mode: "0" starts a new
// search, anything else continues it. found_name: 32 bytes, receives the bare name
// (cut to 31) and a NUL. search_status: one byte, "0" a name was delivered, "1" no
// further file, "9" the new search found none. Returns 0, or 1 with status "9".
int c_getfname(const char* search_pattern, const char* search_mode, char* found_name,
               char* search_status);

}  // namespace litscan::classic
