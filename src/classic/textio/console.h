#pragma once
// The console: lines made of one or more items, each line ended by CR LF, written to
// standard output as they are shown on a terminal, and gathered elsewhere.

#include <cstddef>

#include "classic/textio/fixed_field.h"

namespace litscan::classic {

// Notes once whether standard output is a terminal (called at start).
void start_console();

// True when start_console found standard output to be a terminal.
bool console_is_terminal();

// Off a terminal, console lines are gathered: this writes out what was gathered (at
// the end of each file, and before the run's last steps). A no-op on a terminal.
void console_write_gathered();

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

}  // namespace litscan::classic
