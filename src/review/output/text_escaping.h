#pragma once
// The text format's escaping: control characters shown as pictures on a terminal
// and as escapes elsewhere, so that a path or a value can neither move the cursor,
// change the terminal's state, reorder the text around it nor split a line.

#include <string>
#include <string_view>

#include "common/shown_controls.h"

namespace litscan::review {

// Appends utf8 with its control characters shown in the form (common/shown_controls.h).
void append_text_shown(std::string& out, std::string_view utf8, control_form form);

// Appends utf8 with its control characters shown as pictures.
void append_with_control_pictures(std::string& out, std::string_view utf8);

}  // namespace litscan::review
