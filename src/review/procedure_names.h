#pragma once
// Which numeric words of a procedure part are procedure names, not literals:
// - the first word of a line when the next token is a separator period or SECTION
//   (a paragraph or section header);
// - the word right after PERFORM, and the word right after a THRU or THROUGH that
//   comes right after that one, unless the next token is TIMES;
// - after GO or GO TO, every numeric word up to the first token that is not one.
// Outside EXEC and skipped statements only.

#include <cstdint>

#include "review/rule_token.h"

namespace litscan::review {

class procedure_name_rules {
 public:
  enum class verdict : std::uint8_t { literal, name, undecided };

  void reset() { *this = procedure_name_rules(); }
  // Reads the next token. For a numeric word, says what it is; an undecided word
  // waits for the next token (given to undecided_is_literal before it is seen).
  // at_line_start: the word is the first token of its line, where a header may be.
  verdict see(const rule_token& token, bool at_line_start);
  // Whether the undecided word is a literal after all, given the token after it, or
  // nullptr when the file ended first.
  bool undecided_is_literal(const rule_token* next) const;

 private:
  enum class perform_step : std::uint8_t { none, target, after_target, thru_target };
  enum class go_step : std::uint8_t { none, after_go, targets };

  perform_step perform_ = perform_step::none;
  go_step go_ = go_step::none;
  // What the undecided word may be.
  bool undecided_header_ = false;
  bool undecided_perform_target_ = false;
};

}  // namespace litscan::review
