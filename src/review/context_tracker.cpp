/*
 * Hands tokens on to groups_, except those of exec blocks and of copy or replace statements, whose
 * opening and closing tokens are held back too.
 */
#include "review/context_tracker.h"

namespace litscan::review {

void context_tracker::see(const rule_token& token) {
  if (in_exec_) {
    in_exec_ = !token.is(word_id::end_exec);
    return;
  }
  if (skipping_) {
    // The mark toggles, so a period between two marks does not end the statement.
    if (token.kind == token_kind::pseudo_text_mark) in_pseudo_text_ = !in_pseudo_text_;
    if (token.kind == token_kind::period && !in_pseudo_text_) {
      // The statement's period closes every group, as any separator period does.
      skipping_ = false;
      groups_.reset();
    }
    return;
  }
  if (token.is(word_id::exec)) {
    in_exec_ = true;
  } else if (token.is(word_id::copy) || token.is(word_id::replace)) {
    skipping_ = true;
    in_pseudo_text_ = false;
  } else {
    groups_.see(token);
  }
}

}  // namespace litscan::review
