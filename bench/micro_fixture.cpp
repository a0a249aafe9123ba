/*
 * Generates benchmark text in memory from a constant seed and puts files on disk under a directory
 * that lives as long as its object.
 */
#include "micro_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cobol_mix.h"

namespace litscan_bench {

std::string mix_programs(std::size_t bytes) {
  mix_random random(0x4D4943524F31ull);
  std::string out;
  // Size is checked only between whole programs, so the result can run past bytes; 0 gives an
  // empty string.
  for (unsigned number = 1; out.size() < bytes; ++number)
    append_program(random, number, 3000 + random.below(8000), choose_style(random), out);
  return out;
}

scratch_directory::scratch_directory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/lsbench-XXXXXX";
  // mkdtemp overwrites the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  path_ = pattern;
}

scratch_directory::~scratch_directory() {
  for (const std::string& f : files_) std::remove(f.c_str());
  // rmdir removes only an empty directory, hence the files go first.
  rmdir(path_.c_str());
}

std::string scratch_directory::file(const std::string& name) {
  files_.push_back(path_ + "/" + name);
  return files_.back();
}

bool write_whole_file(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing comes first so that a short write still releases the file, and a failed final flush
  // counts as failure.
  return std::fclose(f) == 0 && ok;
}

}  // namespace litscan_bench
