#pragma once
// The two clauses that change how the rest of a file is read, found among its tokens
// so that words inside literals and comments never count:
// - DEBUGGING MODE: debugging lines become code lines;
// - DECIMAL-POINT IS COMMA (or DECIMAL-POINT COMMA): decimal-comma mode, in which a
//   comma between two digits belongs to the word.
// Each takes effect from the line after the one that completes it.

#include <cstdint>

#include "review/lex/rule_token.h"

namespace litscan::review {

class mode_clauses {
 public:
  // Starts a file; decimal_comma puts it in decimal-comma mode from its first line.
  void start(bool decimal_comma) {
    *this = mode_clauses();
    decimal_comma_ = decimal_comma;
  }
  // Reads the file's next token.
  void see(const rule_token& token) {
    if (token.is(word_id::mode) && step_ == step::after_debugging) debugging_owed_ = true;
    if (token.is(word_id::comma) && (step_ == step::after_decimal_point || step_ == step::after_is))
      decimal_comma_owed_ = true;
    if (token.is(word_id::debugging))
      step_ = step::after_debugging;
    else if (token.is(word_id::decimal_point))
      step_ = step::after_decimal_point;
    else if (token.is(word_id::is) && step_ == step::after_decimal_point)
      step_ = step::after_is;
    else
      step_ = step::none;
  }
  // True when token, seen next, would complete DEBUGGING MODE.
  bool completes_debugging(const rule_token& token) const {
    return token.is(word_id::mode) && step_ == step::after_debugging;
  }
  // True when the last token was DEBUGGING, so that MODE would complete the clause.
  bool awaits_mode() const { return step_ == step::after_debugging; }
  // A new line begins: the clauses completed before it take effect.
  void next_line() {
    debugging_mode_ = debugging_mode_ || debugging_owed_;
    decimal_comma_ = decimal_comma_ || decimal_comma_owed_;
  }
  bool debugging_mode() const { return debugging_mode_; }
  bool decimal_comma() const { return decimal_comma_; }

 private:
  enum class step : std::uint8_t { none, after_debugging, after_decimal_point, after_is };

  step step_ = step::none;
  bool debugging_mode_ = false;
  bool debugging_owed_ = false;
  bool decimal_comma_ = false;
  bool decimal_comma_owed_ = false;
};

}  // namespace litscan::review
