#pragma once
// The review run's one writer of messages on standard error.

#include <string_view>

namespace litscan::review {

// Writes text and a line end to standard error, in one call when it can; a break
// stops it, and a failure is dropped, as there is nowhere left to tell it.
void write_message_line(std::string_view text);

}  // namespace litscan::review
