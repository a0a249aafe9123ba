#pragma once
// The review run's one writer of messages on standard error.

#include <string_view>

namespace litscan::review {

// Writes text and a line end to standard error, in one call when it can; a break
// stops it, and a failure is dropped, as there is nowhere left to tell it. The
// control characters of text (a path's, an option value's) are shown as pictures
// when standard error is a terminal and as escapes otherwise, so that no name can
// drive the terminal or write a line of its own into a log.
void write_message_line(std::string_view text);

}  // namespace litscan::review
