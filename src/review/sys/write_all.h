#pragma once
// The write loop under every output of the review run.

#include <string_view>

#include "review/sys/sys_result.h"

namespace litscan::review {

// The descriptors of standard output and standard error.
inline constexpr int standard_output = 1;
inline constexpr int standard_error = 2;

// Writes all of bytes to the descriptor, however many write(2) calls that takes. An
// interrupted write is retried unless a break is pending; a break ends the loop with
// EINTR, and that is the only way EINTR comes back.
sys_result<> write_all(int descriptor, std::string_view bytes);

}  // namespace litscan::review
