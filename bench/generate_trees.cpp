// Writes the review run's benchmark trees below one directory, from fixed seeds:
// - tree/: 3,000 programs of the corpus mix in nested directories, for the run over a
//   whole tree;
// - t100/, t1000/ and t10000/: 100, 1,000 and 10,000 small programs laid out alike,
//   each holding the first ones of the next, for peak memory as the tree grows;
// - long/LINE.cbl: one line of 100,000,000 bytes of free-format statements without a
//   literal, and short/LINE.cbl, the same line cut to 80 bytes, for peak memory on a
//   line over the length cap.
// A summary (trees.info) records what was written; trees whose summary matches this
// generator are left as they are.

#include <ftw.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cobol_mix.h"
#include "corpus_files.h"

namespace {

using litscan_bench::count_lines;
using litscan_bench::mix_random;
using litscan_bench::write_file;

constexpr int generator_version = 2;
constexpr std::uint64_t megabyte = 1000000;
constexpr std::uint64_t long_line_bytes = 100 * megabyte;
constexpr std::size_t short_line_bytes = 80;
constexpr std::string_view long_line_phrase = "MOVE WS-TOTAL TO WS-AMOUNT ";

// One tree of programs: its directory, its seed, how many programs and how long.
struct tree_plan {
  const char* directory;
  std::uint64_t seed;
  unsigned files;
  unsigned least_lines;  // a program has least_lines + below(line_spread) lines
  unsigned line_spread;
};

// What was written into one directory.
struct written {
  std::string directory;
  unsigned files = 0;
  std::uint64_t bytes = 0;
  std::uint64_t lines = 0;
};

constexpr tree_plan tree_plans[] = {
    {"tree", 0x4C49545452454531ull, 3000, 200, 2000},
    {"t100", 0x4C49545452454532ull, 100, 100, 300},
    {"t1000", 0x4C49545452454532ull, 1000, 100, 300},
    {"t10000", 0x4C49545452454532ull, 10000, 100, 300},
};

// The extensions of the default include set, in both cases as real trees have them.
const char* const extensions[] = {"cbl", "CBL", "cob", "cpy"};

// The first line of the summary, naming the generator.
std::string summary_heading() {
  std::ostringstream text;
  text << "litscan-trees version " << generator_version << "\n";
  return text.str();
}

bool trees_are_complete(const std::string& root) {
  std::ifstream info(root + "/trees.info");
  std::string heading;
  return std::getline(info, heading) && heading + "\n" == summary_heading();
}

int remove_node(const char* path, const struct stat*, int, FTW*) {
  return std::remove(path) == 0 || errno == ENOENT ? 0 : -1;
}

// Removes directory and everything in it, if it exists.
bool remove_tree(const std::string& directory) {
  if (nftw(directory.c_str(), remove_node, 16, FTW_DEPTH | FTW_PHYS) == 0 || errno == ENOENT)
    return true;
  std::perror(directory.c_str());
  return false;
}

// Makes every directory of path that does not yet exist.
bool make_directories(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
      std::perror(part.c_str());
      return false;
    }
    if (slash == std::string::npos) return true;
  }
}

// A program's place below its tree: one to three directory levels, then its name.
std::string program_path(mix_random& random, unsigned number) {
  static const char* const levels[] = {"app%02u/", "mod%02u/", "sub%02u/"};
  static const unsigned widths[] = {8, 6, 4};
  std::string path;
  char part[32];
  for (unsigned level = 0, depth = 1 + random.below(3); level < depth; ++level) {
    std::snprintf(part, sizeof part, levels[level], random.below(widths[level]));
    path += part;
  }
  std::snprintf(part, sizeof part, "PGM%05u.%s", number, extensions[random.below(4)]);
  return path + part;
}

bool write_tree(const std::string& root, const tree_plan& plan, written& out) {
  out.directory = plan.directory;
  const std::string top = root + "/" + plan.directory;
  if (!remove_tree(top)) return false;
  mix_random random(plan.seed);
  std::string program;
  for (unsigned number = 1; number <= plan.files; ++number) {
    const std::string path = top + "/" + program_path(random, number);
    program.clear();
    const litscan_bench::program_style style = litscan_bench::choose_style(random);
    const unsigned lines = plan.least_lines + random.below(plan.line_spread);
    litscan_bench::append_program(random, number, lines, style, program);
    if (!make_directories(path.substr(0, path.rfind('/'))) || !write_file(path, program))
      return false;
    ++out.files;
    out.bytes += program.size();
    out.lines += count_lines(program);
  }
  return true;
}

// Writes one line of `length` bytes of the phrase, and its LF, as directory/LINE.cbl.
bool write_line_file(const std::string& root, const char* directory, std::uint64_t length,
                     written& out) {
  out = {directory, 1, length + 1, 1};
  const std::string top = root + "/" + directory;
  if (!remove_tree(top) || !make_directories(top)) return false;
  std::string block;
  while (block.size() < megabyte) block += long_line_phrase;
  const std::string path = top + "/LINE.cbl";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  bool ok = true;
  for (std::uint64_t left = length; left > 0 && ok;) {
    const std::size_t part = left < block.size() ? left : block.size();
    ok = std::fwrite(block.data(), 1, part, file) == part;
    left -= part;
  }
  ok = ok && std::fputc('\n', file) != EOF;
  return std::fclose(file) == 0 && ok;
}

bool write_summary(const std::string& root, const std::vector<written>& all) {
  std::ostringstream text;
  text << summary_heading();
  for (const written& w : all)
    text << w.directory << " files " << w.files << " bytes " << w.bytes << " lines " << w.lines
         << "\n";
  return write_file(root + "/trees.info", text.str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  if (trees_are_complete(root)) return 0;
  if (!make_directories(root) || !litscan_bench::enough_free_space(root, 700 * megabyte)) return 1;
  std::remove((root + "/trees.info").c_str());
  std::vector<written> all(std::size(tree_plans) + 2);
  for (std::size_t i = 0; i < std::size(tree_plans); ++i)
    if (!write_tree(root, tree_plans[i], all[i])) return 1;
  if (!write_line_file(root, "long", long_line_bytes, all[all.size() - 2]) ||
      !write_line_file(root, "short", short_line_bytes, all.back()) || !write_summary(root, all))
    return 1;
  for (const written& w : all)
    std::printf("trees: %s/%s: %u files, %llu bytes, %llu lines\n", root.c_str(),
                w.directory.c_str(), w.files, static_cast<unsigned long long>(w.bytes),
                static_cast<unsigned long long>(w.lines));
  return 0;
}
