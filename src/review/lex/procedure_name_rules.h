#pragma once
// Which numeric words of a procedure part are procedure names, not literals:
// - the first word of a line when the next token is a separator period or SECTION
//   (a paragraph or section header);
// - the word right after PERFORM, and the word right after a THRU or THROUGH that
//   comes right after that one, unless the next token is TIMES;
// - after GO or GO TO, every numeric word up to the first token that is not one.
// Outside EXEC and skipped statements only.

#include <cstdint>

#include "review/lex/rule_token.h"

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

// Defined here, small and called for every token, so that they are inlined; always,
// so that the lexer's rules for a word that drives none of them fold to a few stores.
[[gnu::always_inline]] inline procedure_name_rules::verdict procedure_name_rules::see(
    const rule_token& token, bool at_line_start) {
  const bool word = token.kind == token_kind::word;
  const bool perform_target =
      word && (perform_ == perform_step::target || perform_ == perform_step::thru_target);
  if (perform_ == perform_step::target && word)
    perform_ = perform_step::after_target;
  else if (perform_ == perform_step::after_target &&
           (token.is(word_id::thru) || token.is(word_id::through)))
    perform_ = perform_step::thru_target;
  else
    perform_ = perform_step::none;

  const bool go_skips_to = go_ == go_step::after_go && token.is(word_id::to);
  const bool go_target = go_ != go_step::none && word && token.numeric;
  go_ = go_skips_to || go_target ? go_step::targets : go_step::none;

  if (token.is(word_id::perform)) perform_ = perform_step::target;
  if (token.is(word_id::go)) go_ = go_step::after_go;

  if (!word || !token.numeric) return verdict::literal;
  if (go_target) return verdict::name;
  undecided_header_ = at_line_start;
  undecided_perform_target_ = perform_target;
  return at_line_start || perform_target ? verdict::undecided : verdict::literal;
}

inline bool procedure_name_rules::undecided_is_literal(const rule_token* next) const {
  const bool header_follows =
      next != nullptr && (next->kind == token_kind::period || next->is(word_id::section));
  const bool times_follows = next != nullptr && next->is(word_id::times);
  return !(undecided_header_ && header_follows) && !(undecided_perform_target_ && !times_follows);
}

}  // namespace litscan::review
