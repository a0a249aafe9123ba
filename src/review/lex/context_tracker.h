#pragma once
// The context of the literals of a procedure part, token by token: inside EXEC ...
// END-EXEC (where parentheses open no group), inside a subscript, or elsewhere. It
// also knows the COPY and REPLACE statements, which are skipped with their literals
// from the word COPY or REPLACE up to the first separator period outside pseudo-text.

#include "review/lex/finding.h"
#include "review/lex/group_tracker.h"
#include "review/lex/rule_token.h"

namespace litscan::review {

class context_tracker {
 public:
  // Back to a fresh procedure part: no EXEC, no statement skipped, no group open.
  void reset() { *this = context_tracker(); }
  // Reads the next token of the procedure part.
  void see(const rule_token& token);

  // The context of a literal that stands here.
  literal_context context() const {
    if (in_exec_) return literal_context::exec;
    return groups_.in_subscript() ? literal_context::subscript : literal_context::statement;
  }
  bool in_exec() const { return in_exec_; }
  // True inside a COPY or REPLACE statement: nothing here is reported.
  bool skipping() const { return skipping_; }

 private:
  group_tracker groups_;
  bool in_exec_ = false;
  bool skipping_ = false;
  bool in_pseudo_text_ = false;
};

// Defined here, small and called for every token, so that they are inlined; always,
// so that the lexer's rules for a word that drives none of them fold to a few stores.
[[gnu::always_inline]] inline void context_tracker::see(const rule_token& token) {
  if (in_exec_) {
    // Parentheses in EXEC open no group, but a separator period there closes them all,
    // as anywhere; and END-EXEC is the token that a "(" right after it stands behind.
    if (token.kind == token_kind::period) groups_.reset();
    if (token.is(word_id::end_exec)) {
      in_exec_ = false;
      groups_.see(token);
    }
    return;
  }
  if (skipping_) {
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
