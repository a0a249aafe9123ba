/*
 * Gathers a descriptor's bytes into one string, a block of up to 64 KiB at a time, until a read
 * gives 0 bytes.
 */
#include "review/sys/whole_file.h"

#include "review/sys/block_read.h"
#include "review/sys/source_file.h"

namespace litscan::review {

sys_result<std::string> read_to_end(int descriptor) {
  std::string text;
  char block[64 * 1024];
  for (;;) {
    const sys_result<std::size_t> got = read_block(descriptor, block, sizeof block);
    // The bytes gathered before a failed read are dropped.
    if (!got.ok()) return sys_error{got.error()};
    if (got.value() == 0) return text;
    text.append(block, got.value());
  }
}

sys_result<std::string> read_whole_file(const std::string& path) {
  if (path == "-") return read_to_end(0);
  const sys_result<int> opened = open_source(path.c_str());
  if (!opened.ok()) return sys_error{opened.error()};
  // The outcome is held until the descriptor is closed, so a failed read closes it too.
  sys_result<std::string> text = read_to_end(opened.value());
  close_source(opened.value());
  return text;
}

}  // namespace litscan::review
