#pragma once
// The text format's escaping: control characters shown as pictures on a terminal,
// so that a path or a value cannot move the cursor or change the terminal's state.

#include <string>
#include <string_view>

namespace litscan::review {

// Appends utf8 with U+0000-U+001F (TAB included) shown as U+2400 plus the code,
// U+007F as U+2421, and the C1 controls U+0080-U+009F as U+FFFD.
void append_with_control_pictures(std::string& out, std::string_view utf8);

}  // namespace litscan::review
