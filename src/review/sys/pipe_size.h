#pragma once
// The size of the pipe the review run writes its output into.

namespace litscan::review {

// The pipe size asked for: big writes then go out with few wake-ups of the reader.
inline constexpr int grown_pipe_bytes = 1 << 20;

// Grows the pipe behind the descriptor to grown_pipe_bytes when the descriptor is a
// FIFO; anything else, and a refusal (a limit, an old kernel), leaves it as it is.
void grow_pipe(int descriptor);

}  // namespace litscan::review
