#pragma once
// The console: lines made of one or more items, written to standard output as they
// are shown, each line ended by CR LF.

#include <cstddef>

#include "textio/fixed_field.h"

namespace litscan {

// Notes once whether standard output is a terminal (called at start).
void start_console();

// Shows an item in full, trailing spaces included; the line is not ended.
void console_show(const char* bytes, std::size_t length);

// Shows an item (less its trailing spaces while option A1 is set) and ends the line.
void console_show_line(const char* bytes, std::size_t length);

template <std::size_t N>
void console_show(const fixed_field<N>& item) {
  console_show(item.bytes, N);
}
template <std::size_t N>
void console_show_line(const fixed_field<N>& item) {
  console_show_line(item.bytes, N);
}

// Writes bytes into out as a terminal should show them: bytes 00h-1Fh as the control
// pictures U+2400 to U+241F and 7Fh as U+2421, the UTF-8 forms of the C1 controls
// (C2 80 to C2 9F) as U+FFFD, in UTF-8; all other bytes unchanged, lone bytes 80h-9Fh
// included.
// Stops when out has no room for the next character; returns the bytes of out used
// and advances `consumed` past the input bytes taken.
std::size_t picture_control_bytes(const char* bytes, std::size_t length, std::size_t& consumed,
                                  char* out, std::size_t room);

}  // namespace litscan
