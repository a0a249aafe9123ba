#pragma once
// Text inside an XML 1.0 attribute value in double quotes.

#include <string>
#include <string_view>

namespace litscan::review {

// Appends utf8 escaped for an attribute value: & < > " as entities, TAB, LF and CR
// as character references (so that a reader keeps them), and each character XML 1.0
// does not allow (U+0000-U+0008, U+000B, U+000C, U+000E-U+001F, U+FFFE, U+FFFF) as
// U+FFFD. Everything else, DEL included, is written as it is.
void append_xml_attribute_text(std::string& out, std::string_view utf8);

}  // namespace litscan::review
