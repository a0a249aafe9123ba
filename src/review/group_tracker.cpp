/*
 * Follows parentheses token by token to tell a subscript's group from any other, by the word
 * before its "(".
 */
#include "review/group_tracker.h"

namespace litscan::review {

void group_tracker::see(const rule_token& token) {
  // Read before the update, since the word after FUNCTION names a function, whose "(" begins no
  // subscript.
  const bool function_name = after_function_;
  after_function_ = token.is(word_id::function);
  switch (token.kind) {
    case token_kind::word:
      after_subscript_owner_ = !token.numeric && !token.opens_expression && !function_name;
      return;
    case token_kind::open:
      ++depth_;
      // Only the outermost subscript is noted: in A(B(1)) the depth stays 1, so the inner ")" does
      // not end it.
      if (subscript_depth_ == 0 && after_subscript_owner_) subscript_depth_ = depth_;
      after_subscript_owner_ = false;
      return;
    case token_kind::close:
      // A ")" with no group open closes nothing, and is no subscript's end.
      after_subscript_owner_ = depth_ != 0 && in_subscript();
      if (depth_ == 0) return;
      if (depth_ == subscript_depth_) subscript_depth_ = 0;
      --depth_;
      return;
    case token_kind::period:
      reset();
      return;
    case token_kind::string:
    case token_kind::pseudo_text_mark:
    case token_kind::separator:
      break;
  }
  after_subscript_owner_ = false;
}

}  // namespace litscan::review
