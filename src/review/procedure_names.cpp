/*
 * Runs two small state machines over the tokens, one for PERFORM and one for GO. When a numeric
 * word depends on what follows, see returns undecided and keeps the reasons in two flags. The next
 * numeric word may overwrite them, so undecided_is_literal has to be asked first.
 */
#include "review/procedure_names.h"

namespace litscan::review {

procedure_name_rules::verdict procedure_name_rules::see(const rule_token& token,
                                                        bool at_line_start) {
  const bool word = token.kind == token_kind::word;
  // Taken before perform_ moves on, which then describes the next token.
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
  // In GO TO 100 200 X, TO leads to targets, 100 and 200 are names and stay there, and X ends the
  // run.
  go_ = go_skips_to || go_target ? go_step::targets : go_step::none;

  if (token.is(word_id::perform)) perform_ = perform_step::target;
  if (token.is(word_id::go)) go_ = go_step::after_go;

  if (!word || !token.numeric) return verdict::literal;
  if (go_target) return verdict::name;
  undecided_header_ = at_line_start;
  undecided_perform_target_ = perform_target;
  return at_line_start || perform_target ? verdict::undecided : verdict::literal;
}

// In PERFORM 5 TIMES the 5 is a literal. At the end of the file a PERFORM target is still a name,
// but a possible header is a literal.
bool procedure_name_rules::undecided_is_literal(const rule_token* next) const {
  const bool header_follows =
      next != nullptr && (next->kind == token_kind::period || next->is(word_id::section));
  const bool times_follows = next != nullptr && next->is(word_id::times);
  return !(undecided_header_ && header_follows) && !(undecided_perform_target_ && !times_follows);
}

}  // namespace litscan::review
