#pragma once
// Telling valid UTF-8 from other bytes.

#include <cstddef>
#include <string_view>

namespace litscan::review {

// The length of the UTF-8 sequence that begins text: 1 to 4 for a well-formed
// character, 0 for a sequence that is not one (a stray continuation byte, an
// overlong form, a surrogate, a code point above U+10FFFF, or one cut short).
std::size_t utf8_sequence_length(std::string_view text);

// True when all of text is well-formed UTF-8.
bool is_valid_utf8(std::string_view text);

}  // namespace litscan::review
