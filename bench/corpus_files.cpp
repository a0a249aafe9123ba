/*
 * Gives the generators a disk-space check before they start, whole-file writes, and line counts
 * for their summaries.
 */
#include "corpus_files.h"

#include <sys/statvfs.h>

#include <cstdio>

namespace litscan_bench {

namespace {

constexpr std::uint64_t megabyte = 1000000;

}  // namespace

bool write_file(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it can also report
  // errors from flushing buffered bytes.
  return std::fclose(file) == 0 && ok;
}

bool enough_free_space(const std::string& root, std::uint64_t needed) {
  struct statvfs fs {};
  if (statvfs(root.c_str(), &fs) != 0) {
    std::perror(root.c_str());
    return false;
  }
  // f_bavail counts blocks of f_frsize bytes open to unprivileged users; the cast makes the
  // product 64 bits wide.
  const std::uint64_t free_bytes = static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
  if (free_bytes >= needed) return true;
  std::fprintf(stderr, "%s has %llu MB free, the benchmark's files need about %llu MB\n",
               root.c_str(), static_cast<unsigned long long>(free_bytes / megabyte),
               static_cast<unsigned long long>(needed / megabyte));
  return false;
}

std::uint64_t count_lines(const std::string& bytes) {
  std::uint64_t lines = 0;
  for (char c : bytes) lines += c == '\n';
  return lines;
}

}  // namespace litscan_bench
