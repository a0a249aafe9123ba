#pragma once
// c_getfname, "get file name": the file-name routine of the classic run. It keeps
// this name, the one routine name the tool exposes, because its four-field calling
// contract is known by it. It gives the files of a file group one name per call, one
// search at a time, through four fields that the caller owns: a thin entry over
// file_name_search.

#include <cstddef>

namespace litscan::classic {

// Width of the pattern and found-name fields.
inline constexpr std::size_t name_field_width = 32;

// search_pattern: 32 bytes, the group ended by a NUL. search_mode: "0" starts a new
// search, anything else continues it. found_name: 32 bytes, receives the bare name
// (cut to 31) and a NUL. search_status: one byte, "0" a name was delivered, "1" no
// further file, "9" the new search found none; no other status is ever written.
// Returns 0, or 1 with status "9": the number the caller keeps as its return code.
int c_getfname(const char* search_pattern, const char* search_mode, char* found_name,
               char* search_status);

}  // namespace litscan::classic
