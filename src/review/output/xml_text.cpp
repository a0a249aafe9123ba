#include "review/output/xml_text.h"

namespace litscan::review {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// The text written for one ASCII byte, or empty when it is written as it is.
std::string_view ascii_escape(unsigned char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:
      return c < 0x20 ? replacement : std::string_view();
  }
}

// True when the three bytes at i are U+FFFE or U+FFFF.
bool is_noncharacter_at(std::string_view utf8, std::size_t i) {
  return i + 2 < utf8.size() && utf8[i] == '\xEF' && utf8[i + 1] == '\xBF' &&
         (utf8[i + 2] == '\xBE' || utf8[i + 2] == '\xBF');
}

}  // namespace

void append_xml_attribute_text(std::string& out, std::string_view utf8) {
  std::size_t plain = 0;  // the start of the bytes not yet written
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::string_view escape;
    std::size_t length = 1;
    if (c < 0x80) {
      escape = ascii_escape(c);
    } else if (is_noncharacter_at(utf8, i)) {
      escape = replacement;
      length = 3;
    }
    if (escape.empty()) continue;
    out.append(utf8.substr(plain, i - plain)).append(escape);
    i += length - 1;
    plain = i + 1;
  }
  out.append(utf8.substr(plain));
}

}  // namespace litscan::review
