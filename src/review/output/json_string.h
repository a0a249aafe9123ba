#pragma once
// JSON strings as RFC 8259 has them.

#include <string>
#include <string_view>

namespace litscan::review {

// Appends utf8 as a JSON string, quotes included: '"' and '\' escaped, \b \f \n \r \t
// for those characters, \u00xx (lowercase) for the other characters below U+0020,
// and everything else, "/" included, as it is.
void append_json_string(std::string& out, std::string_view utf8);

// Appends utf8 escaped as inside a JSON string, without the quotes around it.
void append_json_escaped(std::string& out, std::string_view utf8);

}  // namespace litscan::review
