#pragma once
// The platform's file services behind the text files: open, block read and write,
// cut, release. Each failure comes back as a text-file error number.

#include <cstddef>
#include <cstdint>

namespace litscan::classic {

// What an open gave: a descriptor, or not_found, or an error number.
struct open_outcome {
  int descriptor = -1;
  std::uint64_t length = 0;
  bool not_found = false;
  std::uint8_t error = 0;
};

// What a block transfer moved, and the error number when it failed (0 otherwise).
struct block_outcome {
  std::size_t bytes = 0;
  std::uint8_t error = 0;
};

// Opens an existing regular file for reading, with a shared lock, and takes its length;
// anything else (a directory, a FIFO, a device) is refused with access denied, and
// the open never waits.
open_outcome platform_open_input(const char* path);

// Creates or empties a file for writing, holding an exclusive lock; a symlink at
// path is refused (error number 24), whatever it points at.
open_outcome platform_open_output(const char* path);

// Reads up to `want` bytes at offset with one call.
block_outcome platform_read_block(int descriptor, char* buffer, std::size_t want,
                                  std::uint64_t offset);

// Writes length bytes at offset with one call; a short write is a disk-full error.
block_outcome platform_write_block(int descriptor, const char* buffer, std::size_t length,
                                   std::uint64_t offset);

// Cuts the file to length bytes; false on failure.
bool platform_cut(int descriptor, std::uint64_t length);

// Releases the descriptor; false on failure.
bool platform_release(int descriptor);

}  // namespace litscan::classic
