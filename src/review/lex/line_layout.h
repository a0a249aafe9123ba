#pragma once
// How a physical line is laid out in its source format: its kind (code, continuation,
// comment or directive line) and its text area. In fixed format the areas are placed
// by card columns: 1-6 the sequence area, 7 the indicator, 8-72 the text area; a
// character belongs to the area of the column it starts in. In free format the whole
// line is text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "review/lex/lexer.h"
#include "review/lex/source_line.h"

namespace litscan::review {

// The last card column of the fixed format's text area; columns past it are ignored.
inline constexpr std::uint32_t text_last_column = 72;

// What a physical line is in its source format.
enum class source_line_kind : std::uint8_t { code, continuation, comment, directive };

struct line_layout {
  source_line_kind kind = source_line_kind::code;
  // The text area: bytes text_begin to text_end of the line.
  std::size_t text_begin = 0;
  std::size_t text_end = 0;
  // The first byte of the text area that is not a space or TAB; text_end when there
  // is none.
  std::size_t first_nonblank = 0;
  // The text area without its trailing spaces and TABs: where its words end.
  std::size_t words_end = 0;
  // Of a directive line, where its ">>" begins (the indicator column may hold it).
  std::size_t directive_begin = 0;
  // A debugging line (fixed format, D or d in the indicator), in debugging mode or not.
  bool debugging = false;

  bool blank() const { return first_nonblank == text_end; }
};

// Lays out a line. A debugging line (D or d in the indicator) is a code line in
// debugging mode and a comment line before it.
line_layout lay_out_line(const source_line& line, source_format format, bool debugging_mode);

// The format a directive switches to, from its ">>" to the end of its text area:
// ">>SOURCE", optionally "FORMAT", optionally "IS", then "FREE" or "FIXED", with
// blanks between the words and nothing but blanks after them. Any other directive
// switches nothing.
std::optional<source_format> source_directive(std::string_view directive);

}  // namespace litscan::review
