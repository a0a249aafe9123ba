#pragma once
// Console bytes gathered for standard output when it is no terminal: many console
// lines then cost one write instead of one each, which spares a pipe's reader a
// wake-up per line. The bytes and their order stay as they were written.

#include <cstddef>

namespace litscan::classic {

// From now on, bytes for standard output are gathered.
void start_gathering();

// True once start_gathering has run.
bool is_gathering();

// Appends bytes, then CR LF when end_line is set, writing out what was gathered
// first when they do not fit; bytes that never fit are written at once.
void gather(const char* bytes, std::size_t length, bool end_line);

// Writes out the gathered bytes, with one write for all while the output takes
// them. What a failed write leaves is let go, as a failed console write always is.
// Once a break has come, the output gets what it takes while it keeps taking it:
// a reader that takes nothing for two seconds is stalled, and the rest is let go, so
// that the break still ends the run.
void write_gathered();

}  // namespace litscan::classic
