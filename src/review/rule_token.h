#pragma once
// A token as the rules of the procedure part, the contexts and the procedure names
// see it.

#include "review/token_scanner.h"
#include "review/word_table.h"

namespace litscan::review {

struct rule_token {
  token_kind kind = token_kind::word;
  // Of a word: which rule word it is, whether it is a numeric literal, and whether a
  // "(" after it opens an expression.
  word_id id = word_id::other;
  bool numeric = false;
  bool opens_expression = false;

  bool is(word_id word) const { return kind == token_kind::word && id == word; }
};

}  // namespace litscan::review
