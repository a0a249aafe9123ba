/*
 * Finds where a quoted literal ends and copies out its body, both taking two quotes in a row as
 * one quote character.
 */
#include "review/string_literal.h"

#include <cstring>

namespace litscan::review {

std::size_t find_closing_quote(std::string_view text, std::size_t from, std::size_t end,
                               char quote) {
  while (from < end) {
    const void* found = std::memchr(text.data() + from, quote, end - from);
    if (found == nullptr) break;
    const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (at + 1 >= end || text[at + 1] != quote) return at;
    // Steps past both quotes of a pair: in a''b' the search from 0 meets 1, goes on from 3 and
    // returns 4.
    from = at + 2;
  }
  return std::string_view::npos;
}

void append_undoubled(std::string& content, std::string_view characters, char quote) {
  for (std::size_t i = 0; i < characters.size(); ++i) {
    content += characters[i];
    if (characters[i] == quote && i + 1 < characters.size() && characters[i + 1] == quote) ++i;
  }
}

}  // namespace litscan::review
