#pragma once
// File helpers shared by the benchmark's generators.

#include <cstdint>
#include <string>

namespace litscan_bench {

// Writes bytes to a new file at path; false (with a message) when that fails.
bool write_file(const std::string& path, const std::string& bytes);

// False (with a message) when the file system of root has less than `needed` bytes free.
bool enough_free_space(const std::string& root, std::uint64_t needed);

// The LF bytes in bytes.
std::uint64_t count_lines(const std::string& bytes);

}  // namespace litscan_bench
