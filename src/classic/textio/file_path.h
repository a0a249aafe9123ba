#pragma once
// How a file's name field becomes the path handed to the platform.

#include <cstddef>
#include <cstdint>

namespace litscan::classic {

// Room for a path made from any name field of the run.
inline constexpr std::size_t path_room = 256;

// The path of a text file: as handed to the platform ("\" turned into "/", letter
// case kept) and as stored for the same-name rule (letters in upper case).
struct file_path {
  char platform[path_room];
  char stored[path_room];
  std::size_t length = 0;
};

// Applies the name rules to the bytes of a name field up to its first space or NUL.
// Returns 0, or error number 4 when the field gives no usable name.
std::uint8_t make_file_path(const char* name_field, std::size_t width, file_path& path);

}  // namespace litscan::classic
