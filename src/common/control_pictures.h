#pragma once
// Control bytes as a terminal should be shown them, so that text read from a file
// cannot move the cursor or change the terminal's state.

#include <cstddef>

namespace litscan {

// True when bytes holds a byte that picture_control_bytes changes.
bool needs_pictures(const char* bytes, std::size_t length);

// Writes bytes into out as a terminal should show them: bytes 00h-1Fh as the control
// pictures U+2400 to U+241F and 7Fh as U+2421, the UTF-8 forms of the C1 controls
// (C2 80 to C2 9F) as U+FFFD, in UTF-8; all other bytes unchanged, lone bytes 80h-9Fh
// included.
// Stops when out has no room for the next character; returns the bytes of out used
// and advances `consumed` past the input bytes taken.
std::size_t picture_control_bytes(const char* bytes, std::size_t length, std::size_t& consumed,
                                  char* out, std::size_t room);

}  // namespace litscan
