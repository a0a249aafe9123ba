#pragma once
// The plan of a litscan run that the floor program replays: every console write in
// order, the points where a source file is taken, opened and closed, and the report's
// size. Made by make_plan.py from one run's standard output and report.
//
// Layout (native byte order): the magic "LSP1", a uint32 entry count, a uint64
// report size, then one uint32 per entry: the kind in the top byte, a length below.

#include <cstdint>

namespace litscan_bench {

// What one plan entry makes the floor program do.
enum class plan_kind : std::uint8_t {
  item = 'W',         // one write of `length` bytes (an item of a line of several)
  line = 'L',         // one writev of `length` bytes and CR LF
  record_line = 'R',  // like line, and the same bytes and CR LF go to the report
  open_next = 'F',    // take the next matching name (readdir, stat), open it, read it
  skip_next = 'N',    // take the next matching name without opening it
  close_file = 'C',   // close the source file opened last
};

// The fixed head of a plan file.
struct plan_head {
  char magic[4];
  std::uint32_t entry_count;
  std::uint64_t report_bytes;
};

// The kind of an entry.
inline plan_kind entry_kind(std::uint32_t entry) {
  return static_cast<plan_kind>(entry >> 24);
}
// The length of an entry.
inline std::uint32_t entry_length(std::uint32_t entry) {
  return entry & 0xFFFFFFu;
}

}  // namespace litscan_bench
