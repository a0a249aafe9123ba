#pragma once
// The process's two output streams, written with one call each and never retried:
// a write that fails or falls short is let go. Once gathering has started, bytes for
// standard output are gathered instead (gathered_output.h), and gathered bytes are
// written out before anything goes to standard error.

#include <cstddef>

namespace litscan::classic {

enum class output_stream { standard_output, standard_error };

// True when standard output is a terminal.
bool standard_output_is_terminal();

// Writes bytes, followed by CR LF when end_line is set, in one call.
void write_once(output_stream stream, const char* bytes, std::size_t length, bool end_line = false);

}  // namespace litscan::classic
