#pragma once
// Where the procedure parts of a file are. A part begins after its header (the word
// PROCEDURE, then DIVISION as the next token, up to the next separator period) and
// ends before IDENTIFICATION DIVISION or ID DIVISION, or at END PROGRAM; a later
// header begins a new one. With whole_file the whole file is one part.

#include <cstdint>

#include "review/lex/rule_token.h"

namespace litscan::review {

class part_tracker {
 public:
  enum class change : std::uint8_t { none, header_begins, part_begins, part_ends };

  // Starts a file.
  void start(bool whole_file);
  // Reads the file's next token; says what it changed.
  change see(const rule_token& token);
  // True inside a procedure part (not in its header).
  bool inside() const { return where_ == where::inside; }
  // True once a procedure part has begun.
  bool found() const { return found_; }

 private:
  enum class where : std::uint8_t { outside, header, inside };

  bool whole_file_ = false;
  where where_ = where::outside;
  bool found_ = false;
  word_id previous_word_ = word_id::other;  // other when the previous token was no word
};

// Defined here, small and called for every token, so that they are inlined; always,
// so that the lexer's rules for a word that drives none of them fold to a few stores.
inline void part_tracker::start(bool whole_file) {
  whole_file_ = whole_file;
  where_ = whole_file ? where::inside : where::outside;
  found_ = whole_file;
  previous_word_ = word_id::other;
}

[[gnu::always_inline]] inline part_tracker::change part_tracker::see(const rule_token& token) {
  if (whole_file_) return change::none;
  const word_id before = previous_word_;
  previous_word_ = token.kind == token_kind::word ? token.id : word_id::other;
  if (token.is(word_id::division) && before == word_id::procedure) {
    where_ = where::header;
    return change::header_begins;
  }
  if (where_ == where::inside && ((token.is(word_id::division) &&
                                   (before == word_id::identification || before == word_id::id)) ||
                                  (token.is(word_id::program) && before == word_id::end))) {
    where_ = where::outside;
    return change::part_ends;
  }
  if (where_ == where::header && token.kind == token_kind::period) {
    where_ = where::inside;
    found_ = true;
    return change::part_begins;
  }
  return change::none;
}

}  // namespace litscan::review
