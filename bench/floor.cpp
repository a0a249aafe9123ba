// The system-call floor of a litscan run: replays a plan of one run (floor_plan.h)
// with exactly the system calls litscan cannot avoid and nothing else: one read of
// the plan, the report's creation, the directory search (readdir, and a stat per
// matching entry), an open, one read per 4096-byte block and a close per source
// file, one write or writev per console item, one write per 4096-byte block of the
// report and its close. What litscan spends beyond this program's time is overhead.
//
// usage: litscan_floor PLAN DIRECTORY PATTERN REPORT

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "floor_plan.h"

namespace {

using litscan_bench::plan_kind;

constexpr std::size_t block_size = 4096;
constexpr std::size_t plan_room = 64u << 20;

// Static, so that only the pages the plan fills are ever touched.
alignas(8) char plan_bytes[plan_room];
char block[block_size];   // source blocks are read into it
char filler[block_size];  // the bytes of console items and report blocks
char line_end[2] = {'\r', '\n'};

// The directory search and the source file taken last.
struct search {
  DIR* stream;
  const char* directory;
  const char* pattern;
  int descriptor = -1;
};

// The report: its descriptor and the bytes that wait for a whole block.
struct report {
  int descriptor;
  std::uint64_t pending = 0;
  std::uint64_t total = 0;
};

// The next regular file whose name matches, as litscan finds it; its size in size.
bool next_match(search& s, char* path, std::size_t room, off_t& size) {
  while (const dirent* entry = readdir(s.stream)) {
    if (entry->d_name[0] == '.' || fnmatch(s.pattern, entry->d_name, 0) != 0) continue;
    std::snprintf(path, room, "%s/%s", s.directory, entry->d_name);
    struct stat info {};
    if (stat(path, &info) == 0 && S_ISREG(info.st_mode)) {
      size = info.st_size;
      return true;
    }
  }
  return false;
}

// Opens the next matching file and reads it in 4096-byte blocks, as litscan does:
// the last block asks for just the bytes left.
void read_next_file(search& s) {
  char path[4096 + 256];
  off_t size = 0;
  if (!next_match(s, path, sizeof path, size)) return;
  s.descriptor = open(path, O_RDONLY | O_CLOEXEC);
  for (off_t left = size; left > 0 && s.descriptor >= 0;) {
    const std::size_t want = left < off_t(block_size) ? std::size_t(left) : block_size;
    const ssize_t got = read(s.descriptor, block, want);
    if (got <= 0) break;
    left -= got;
  }
}

void show_line(std::uint32_t length) {
  iovec parts[2] = {{filler, length}, {line_end, 2}};
  const ssize_t ignored = writev(STDOUT_FILENO, parts, 2);
  (void)ignored;
}

// A record's bytes and CR LF join the report, which is written a block at a time.
void add_to_report(report& r, std::uint32_t length) {
  r.pending += length + 2u;
  r.total += length + 2u;
  for (; r.pending >= block_size; r.pending -= block_size)
    if (write(r.descriptor, filler, block_size) < 0) return;
}

void replay(const std::uint32_t* entries, std::uint32_t count, search& s, report& r) {
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t length = litscan_bench::entry_length(entries[i]);
    switch (litscan_bench::entry_kind(entries[i])) {
      case plan_kind::item:
        if (write(STDOUT_FILENO, filler, length) < 0) break;
        break;
      case plan_kind::line:
        show_line(length);
        break;
      case plan_kind::record_line:
        show_line(length);
        add_to_report(r, length);
        break;
      case plan_kind::open_next:
        read_next_file(s);
        break;
      case plan_kind::skip_next: {
        char path[4096 + 256];
        off_t size = 0;
        next_match(s, path, sizeof path, size);
        break;
      }
      case plan_kind::close_file:
        if (s.descriptor >= 0) close(s.descriptor);
        s.descriptor = -1;
        break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s PLAN DIRECTORY PATTERN REPORT\n", argv[0]);
    return 2;
  }
  std::memset(filler, ' ', sizeof filler);
  const int plan = open(argv[1], O_RDONLY | O_CLOEXEC);
  const ssize_t got = plan < 0 ? -1 : read(plan, plan_bytes, plan_room);
  litscan_bench::plan_head head{};
  if (got < ssize_t(sizeof head)) {
    std::fprintf(stderr, "floor: cannot read the plan %s\n", argv[1]);
    return 1;
  }
  close(plan);
  std::memcpy(&head, plan_bytes, sizeof head);
  if (std::memcmp(head.magic, "LSP1", 4) != 0 ||
      std::size_t(got) != sizeof head + std::size_t(head.entry_count) * 4u) {
    std::fprintf(stderr, "floor: %s is not a whole plan\n", argv[1]);
    return 1;
  }
  report r{open(argv[4], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
  search s{opendir(argv[2]), argv[2], argv[3]};
  if (r.descriptor < 0 || s.stream == nullptr) {
    std::perror("floor");
    return 1;
  }
  replay(reinterpret_cast<const std::uint32_t*>(plan_bytes + sizeof head), head.entry_count, s, r);
  if (r.pending > 0 && write(r.descriptor, filler, r.pending) < 0) return 1;
  close(r.descriptor);
  closedir(s.stream);
  if (r.total != head.report_bytes) {
    std::fprintf(stderr, "floor: wrote %llu report bytes, the plan says %llu\n",
                 static_cast<unsigned long long>(r.total),
                 static_cast<unsigned long long>(head.report_bytes));
    return 1;
  }
  return 0;
}
