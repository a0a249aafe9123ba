#pragma once
// Where the procedure parts of a file are. A part begins after its header (the word
// PROCEDURE, then DIVISION as the next token, up to the next separator period) and
// ends before IDENTIFICATION DIVISION or ID DIVISION, or at END PROGRAM; a later
// header begins a new one. With whole_file the whole file is one part.

#include <cstdint>

#include "review/rule_token.h"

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

}  // namespace litscan::review
