#pragma once
// The first half of the plain reference lexer: a file's physical lines read as the
// source format gives them (fixed and free format, comment, debugging and directive
// lines, continued strings and words, decimal-comma mode) and cut into one flat list
// of tokens. What the tokens mean
// is left to the second half (reference_lexer.h).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/source_line.h"

namespace reference {

enum class format : std::uint8_t { fixed, free };

// A place in the file: line from 1, reported column (code points from 1).
struct position {
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

enum class token_kind : std::uint8_t {
  word,
  string,
  period,  // a separator period
  open,    // (
  close,   // )
  equals,  // =
  other,   // : < > * / &
};

// The characters a token takes on one line: indexes first to last of that line's
// characters, the line counted from 0.
struct token_part {
  std::size_t line = 0;
  std::size_t first = 0;
  std::size_t last = 0;
};

struct token {
  token_kind kind = token_kind::word;
  std::string text;   // as written; for a string, its value
  std::string upper;  // text with ASCII letters upper-cased
  position start;
  position end;  // last character, inclusive
  // A word that is the first token of its line's text (in fixed format, starting in
  // card columns 8-11), and so may name a paragraph or section.
  bool first_word = false;
  // An = with another = right behind it on the same line: half of a == delimiter.
  bool equals_follows = false;
  // For a string: its content. For a string or a word: the part written on its first
  // line.
  std::string content;
  std::string snippet;
  // Its characters on each line it reaches, fill spaces left out.
  std::vector<token_part> parts;
};

struct token_list {
  std::vector<token> tokens;
  // The format each line was read in.
  std::vector<format> line_formats;
};

// Reads every line of a file that starts in `start` format; decimal_comma puts it in
// decimal-comma mode from its first line.
token_list tokenize(std::span<const litscan::review::source_line> lines, format start,
                    bool decimal_comma);

// The characters of a line, each with the card column it starts in: one column a
// character, two for a wide one (East Asian Width W or F), a TAB to the next
// multiple of 8, plus one.
struct character {
  std::string_view bytes;
  std::uint32_t card = 0;
};
// A line cut into characters; character i stands in reported column i + 1.
struct card_line {
  std::vector<character> chars;
  std::uint32_t card_end = 1;  // the card column just past the last character
};
card_line card_characters(std::string_view text);

// Upper-cases ASCII letters only.
std::string ascii_upper(std::string_view text);

// True when a word matches the numeric-literal pattern; a word with one comma and no
// point (decimal-comma mode) matches it with the comma as its point.
bool is_numeric(std::string_view word);

}  // namespace reference
