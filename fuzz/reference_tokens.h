#pragma once
// The first half of the plain reference lexer: a file's physical lines read as the
// source format gives them (fixed and free format, comment, debugging and directive
// lines, continued strings) and cut into one flat list of tokens. What the tokens mean
// is left to the second half (reference_lexer.h).

#include <cstdint>
#include <span>
#include <string>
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
  // For a string: its content and the part written on its first line.
  std::string content;
  std::string snippet;
};

struct token_list {
  std::vector<token> tokens;
  // The format each line was read in.
  std::vector<format> line_formats;
};

// Reads every line of a file that starts in `start` format.
token_list tokenize(std::span<const litscan::review::source_line> lines, format start);

// Upper-cases ASCII letters only.
std::string ascii_upper(std::string_view text);

// True when a word matches the numeric-literal pattern.
bool is_numeric(std::string_view word);

}  // namespace reference
