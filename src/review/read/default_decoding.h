#pragma once
// The default decoding of a line: valid UTF-8 is taken as it is, anything else is
// read as ISO-8859-1, one byte to one character.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/source_line.h"

namespace litscan::review {

// Room for a decoded line and its card-column map, kept from line to line so that
// reading allocates only when a line is longer than any before it.
struct decode_buffers {
  std::string text;
  std::vector<std::uint32_t> columns;
};

// Decodes raw into line. A line of plain ASCII without TAB, or of valid UTF-8, keeps
// raw as its text; only an ISO-8859-1 line is copied, into room.text. The map, when a
// line needs one, is built in room.columns.
void decode_by_default(std::string_view raw, decode_buffers& room, source_line& line);

// Decodes raw as ISO-8859-1 into room and points line at it.
void decode_latin1(std::string_view raw, decode_buffers& room, source_line& line);

}  // namespace litscan::review
