#pragma once
// A token as the rules of the procedure part, the contexts and the procedure names
// see it.

#include <string_view>

#include "review/lex/numeric_literal.h"
#include "review/lex/token_scanner.h"
#include "review/lex/word_table.h"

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

// What a word is to the rules: a rule word, a numeric literal, or another word.
// Defined here, as it is asked of every word, so that it is inlined.
inline rule_token word_rule(std::string_view word) {
  rule_token rule{token_kind::word};
  // Every word of the table begins with a letter, and no number does.
  if (may_be_numeric_literal(word)) {
    rule.numeric = is_numeric_literal(word, word.find(',') != std::string_view::npos ? ',' : '.');
    // A "+" or "-" standing alone is an operator: a "(" after it opens an expression.
    rule.opens_expression = word.size() == 1 && (word[0] == '+' || word[0] == '-');
    return rule;
  }
  const word_info info = look_up_word(word);
  rule.id = info.id;
  rule.opens_expression = info.opens_expression;
  return rule;
}

}  // namespace litscan::review
