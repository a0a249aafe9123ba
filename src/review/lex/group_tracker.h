#pragma once
// Parenthesised groups and whether a literal stands in a subscript. A "(" opens a
// subscript group when the token before it is a word that is not a numeric literal,
// not a word after which "(" opens an expression, and not the function name after
// FUNCTION; or when it is the ")" that closed a subscript group. Any other "(" opens
// an expression, whose contents keep the context they had outside. Every group inside
// a subscript group is part of the subscript. A separator period closes all groups.

#include <cstdint>

#include "review/lex/rule_token.h"

namespace litscan::review {

class group_tracker {
 public:
  void reset() { *this = group_tracker(); }
  // Reads the next token outside EXEC and skipped statements.
  void see(const rule_token& token);
  // True inside a subscript group.
  bool in_subscript() const { return subscript_depth_ != 0; }

 private:
  std::uint32_t depth_ = 0;             // groups open
  std::uint32_t subscript_depth_ = 0;   // the depth of the outermost subscript group; 0: none
  bool after_subscript_owner_ = false;  // a "(" now would open a subscript group
  bool after_function_ = false;         // the previous token was the word FUNCTION
};

// Defined here, small and called for every token, so that they are inlined; always,
// so that the lexer's rules for a word that drives none of them fold to a few stores.
[[gnu::always_inline]] inline void group_tracker::see(const rule_token& token) {
  const bool function_name = after_function_;
  after_function_ = token.is(word_id::function);
  switch (token.kind) {
    case token_kind::word:
      after_subscript_owner_ = !token.numeric && !token.opens_expression && !function_name;
      return;
    case token_kind::open:
      ++depth_;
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
