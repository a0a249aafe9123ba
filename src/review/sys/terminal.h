#pragma once
// Whether an output of the review run is a terminal.

namespace litscan::review {

// True when the descriptor is a terminal.
bool is_terminal(int descriptor);

}  // namespace litscan::review
