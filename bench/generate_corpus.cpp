// Writes the benchmark corpus: two groups of generated fixed-format COBOL programs,
// about 100 MB (c100/) and about 400 MB (c400/), from one fixed seed. The 400 MB
// group starts with the same programs as the 100 MB group and goes on from there.
// A summary (corpus.info) records what was written; a corpus whose summary matches
// this generator is left as it is.

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "cobol_mix.h"
#include "corpus_files.h"

namespace {

using litscan_bench::count_lines;
using litscan_bench::enough_free_space;
using litscan_bench::mix_random;
using litscan_bench::write_file;

constexpr std::uint64_t seed = 0x4C49545343414E31ull;
constexpr int generator_version = 3;
constexpr std::uint64_t megabyte = 1000000;

// One group of the corpus: its directory and the bytes it should reach.
struct corpus_group {
  const char* directory;
  std::uint64_t target_bytes;
  unsigned files = 0;
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
};

// The first line of the summary, naming the generator and its seed.
std::string summary_heading() {
  std::ostringstream text;
  text << "litscan-corpus version " << generator_version << " seed " << seed << "\n";
  return text.str();
}

// True when root already holds a complete corpus of this generator.
bool corpus_is_complete(const std::string& root) {
  std::ifstream info(root + "/corpus.info");
  std::string heading;
  return std::getline(info, heading) && heading + "\n" == summary_heading();
}

// Removes the programs of an earlier, different corpus from directory.
void remove_old_programs(const std::string& directory) {
  DIR* stream = opendir(directory.c_str());
  if (stream == nullptr) return;
  while (const dirent* entry = readdir(stream))
    if (fnmatch("PGM*.CBL", entry->d_name, 0) == 0)
      std::remove((directory + "/" + entry->d_name).c_str());
  closedir(stream);
}

// Generates programs until every group has reached its size.
bool generate(const std::string& root, corpus_group* groups, std::size_t group_count) {
  mix_random random(seed);
  std::string program;
  for (unsigned number = 1;; ++number) {
    bool any_open = false;
    for (std::size_t g = 0; g < group_count; ++g)
      any_open |= groups[g].bytes < groups[g].target_bytes;
    if (!any_open) return true;
    program.clear();
    const litscan_bench::program_style style = litscan_bench::choose_style(random);
    litscan_bench::append_program(random, number, 3000 + random.below(8000), style, program);
    char name[32];
    std::snprintf(name, sizeof name, "/PGM%05u.CBL", number);
    const std::uint64_t lines = count_lines(program);
    for (std::size_t g = 0; g < group_count; ++g) {
      corpus_group& group = groups[g];
      if (group.bytes >= group.target_bytes) continue;
      if (!write_file(root + "/" + group.directory + name, program)) return false;
      ++group.files;
      group.bytes += program.size();
      group.lines += lines;
    }
  }
}

bool write_summary(const std::string& root, const corpus_group* groups, std::size_t count) {
  std::ostringstream text;
  text << summary_heading();
  for (std::size_t g = 0; g < count; ++g)
    text << groups[g].directory << " files " << groups[g].files << " bytes " << groups[g].bytes
         << " lines " << groups[g].lines << "\n";
  return write_file(root + "/corpus.info", text.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  if (corpus_is_complete(root)) return 0;
  corpus_group groups[] = {{"c100", 100 * megabyte}, {"c400", 400 * megabyte}};
  mkdir(root.c_str(), 0777);
  // Both groups, a program's overshoot each, and room for the reports.
  if (!enough_free_space(root, 560 * megabyte)) return 1;
  for (const corpus_group& group : groups) {
    const std::string directory = root + "/" + group.directory;
    if (mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
      std::perror(directory.c_str());
      return 1;
    }
    remove_old_programs(directory);
  }
  std::remove((root + "/corpus.info").c_str());
  if (!generate(root, groups, 2) || !write_summary(root, groups, 2)) return 1;
  for (const corpus_group& group : groups)
    std::printf("corpus: %s/%s: %u files, %llu bytes, %llu lines\n", root.c_str(), group.directory,
                group.files, static_cast<unsigned long long>(group.bytes),
                static_cast<unsigned long long>(group.lines));
  return 0;
}
