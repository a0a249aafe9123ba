#pragma once
// Reading a descriptor a block at a time.

#include <cstddef>

#include "review/sys/sys_result.h"

namespace litscan::review {

// Reads up to capacity bytes with one read(2), retried when a signal interrupts it
// unless a break is pending, which ends it with EINTR (a read that waits on a fifo
// must not hold the run); gives the bytes read, 0 at the end of the data.
sys_result<std::size_t> read_block(int descriptor, char* buffer, std::size_t capacity);

}  // namespace litscan::review
