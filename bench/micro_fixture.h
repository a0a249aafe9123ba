#pragma once
// Inputs of the micro-benchmarks, drawn from the corpus mix with a fixed seed.

#include <string>
#include <vector>

namespace litscan_bench {

// Programs of the corpus mix, about `bytes` long, one behind the other.
std::string mix_programs(std::size_t bytes);

// A temporary directory that is removed, with the files named into it, at exit.
class scratch_directory {
 public:
  scratch_directory();
  ~scratch_directory();
  scratch_directory(const scratch_directory&) = delete;
  scratch_directory& operator=(const scratch_directory&) = delete;

  // The path of a file of this directory; the file is removed with it.
  std::string file(const std::string& name);

 private:
  std::string path_;
  std::vector<std::string> files_;
};

// Writes bytes to path; false when that fails.
bool write_whole_file(const std::string& path, const std::string& bytes);

}  // namespace litscan_bench
