#pragma once
// The review run's rule for characters that must never leave raw: in a path, a
// value or a message line, a C0 control (TAB included), DEL, a C1 control or a
// Unicode format control (the characters that reorder or hide text) is shown as a
// picture on a terminal and as an escape anywhere else, so that a file name can
// neither drive a terminal nor split a line of a log.

#include <cstdint>
#include <string>
#include <string_view>

namespace litscan {

// How such a character is shown.
enum class control_form : std::uint8_t {
  // On a terminal: C0 as U+2400 plus its code, DEL as U+2421, the others as U+FFFD.
  pictures,
  // Elsewhere: \xhh for C0 and DEL, \u{hhhh} for the others, in lowercase hex.
  escapes,
};

// True when the UTF-8 text holds a character that append_with_controls_shown
// changes: U+0000-U+001F, U+007F, U+0080-U+009F, U+061C, U+200B-U+200F,
// U+202A-U+202E, U+2060-U+2064, U+2066-U+2069 or U+FEFF.
bool holds_controls(std::string_view utf8);

// Appends utf8 with each such character shown in the form, and every other byte as
// it is (a byte that begins no such character is never changed).
void append_with_controls_shown(std::string& out, std::string_view utf8, control_form form);

}  // namespace litscan
