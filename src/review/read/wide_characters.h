#pragma once
// Which characters take two card columns on a line read as UTF-8: those whose East
// Asian Width is W (wide) or F (full-width), as an editor lines them up.

namespace litscan::review {

// True when the code point's East_Asian_Width is W or F (Unicode 15.1).
bool is_wide_character(char32_t code_point);

}  // namespace litscan::review
