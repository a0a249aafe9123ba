#pragma once
// Reading the body of a string literal: where it closes, and its content.

#include <cstddef>
#include <string>
#include <string_view>

namespace litscan::review {

// The byte of the quote that closes a literal whose characters begin at byte from:
// the next quote of its kind that is not doubled, before byte end. npos when the
// literal is still open at end.
std::size_t find_closing_quote(std::string_view text, std::size_t from, std::size_t end,
                               char quote);

// Appends the characters of a literal to content, each doubled quote made one.
void append_undoubled(std::string& content, std::string_view characters, char quote);

}  // namespace litscan::review
