#pragma once
// Splits the text of a line into tokens: words, the beginnings of string literals,
// and separators. Blanks (space, TAB, "," and ";") only part tokens. A "*>" ends the
// text: the rest of the line is a comment.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "review/lex/char_class.h"

namespace litscan::review {

enum class token_kind : std::uint8_t {
  word,
  string,            // an opening quote, with its prefix when it has one
  period,            // a separator period
  open,              // (
  close,             // )
  pseudo_text_mark,  // ==
  separator,         // any other separator: : < > / & * and a single =
};

struct scanned_token {
  token_kind kind = token_kind::word;
  // A word is bytes begin to end. A string literal begins at begin (its prefix or
  // its quote) and its opening quote is byte end. A separator is byte begin.
  std::size_t begin = 0;
  std::size_t end = 0;
};

// True when word (1 or 2 bytes) is a prefix of a string literal: X N G Z B U NX BX.
inline bool is_string_prefix(std::string_view word) {
  if (word.size() == 1) {
    const char c = ascii_upper(word[0]);
    return c == 'X' || c == 'N' || c == 'G' || c == 'Z' || c == 'B' || c == 'U';
  }
  return word.size() == 2 && ascii_upper(word[1]) == 'X' &&
         (ascii_upper(word[0]) == 'N' || ascii_upper(word[0]) == 'B');
}

class token_scanner {
 public:
  // Scans bytes from to end of text; in decimal-comma mode a comma between two digits
  // belongs to the word.
  void start(std::string_view text, std::size_t from, std::size_t end, bool decimal_comma) {
    text_ = text.data();
    position_ = from;
    // Blanks at the end part no tokens: without them the text ends with a byte that
    // stops a run of blanks, and the blanks before a token need no test of the end.
    while (end > from && class_of(text[end - 1]) == char_class::blank) --end;
    end_ = end;
    decimal_comma_ = decimal_comma;
    comment_begin_ = std::string_view::npos;
  }
  // Where the "*>" that ended the text begins; npos when none did.
  std::size_t comment_begin() const { return comment_begin_; }
  // Scanning goes on at byte i: after a string literal, which its reader measures.
  void resume_at(std::size_t i) { position_ = i; }

  // The next token; false at the end of the text. It is inlined into the lexer's
  // token loop, and the word's scan into it, so that the scanner's fields stay in
  // registers from token to token.
  [[gnu::always_inline]] bool next(scanned_token& token) {
    std::size_t at = position_;
    if (at >= end_) return false;
    while (class_of(text_[at]) == char_class::blank) ++at;
    token.begin = at;
    const char_class first = class_of(text_[at]);
    if (first == char_class::word) {  // most tokens
      scan_word(token);
      return true;
    }
    switch (first) {
      case char_class::period:
        if (!periods_are_separators(at)) {
          scan_word(token);
          return true;
        }
        return single(token, token_kind::period);
      case char_class::quote:
        token.kind = token_kind::string;
        token.end = at;
        position_ = at + 1;
        return true;
      case char_class::open:
        return single(token, token_kind::open);
      case char_class::close:
        return single(token, token_kind::close);
      case char_class::equals:
        if (at + 1 < end_ && text_[at + 1] == '=') {
          token.kind = token_kind::pseudo_text_mark;
          position_ = at + 2;
          return true;
        }
        return single(token, token_kind::separator);
      case char_class::asterisk:
        if (at + 1 < end_ && text_[at + 1] == '>') {
          comment_begin_ = at;
          position_ = end_;
          return false;
        }
        return single(token, token_kind::separator);
      case char_class::word:
      case char_class::blank:
      case char_class::separator:
        break;
    }
    return single(token, token_kind::separator);
  }

 private:
  bool single(scanned_token& token, token_kind kind) {
    token.kind = kind;
    position_ = token.begin + 1;
    return true;
  }

  // A run of periods separates (each period of it a separator period) when it
  // reaches the end of the text or any character that is not a word character.
  bool periods_are_separators(std::size_t i) const {
    while (i < end_ && text_[i] == '.') ++i;
    return i == end_ || class_of(text_[i]) != char_class::word;
  }

  // True for a comma of decimal-comma mode that has a digit on each side; one at i is
  // inside a word already, so the byte before it is the word's.
  bool is_decimal_comma(std::size_t i) const {
    return decimal_comma_ && text_[i] == ',' && i + 1 < end_ && is_ascii_digit(text_[i - 1]) &&
           is_ascii_digit(text_[i + 1]);
  }

  // The end of the run of word characters from i. Most words are short, so their
  // bytes are tested one at a time, but eight in a row without a test of the end.
  std::size_t end_of_word_characters(std::size_t i) const {
    for (; i + 8 <= end_; i += 8) {
#pragma GCC unroll 8
      for (std::size_t k = 0; k < 8; ++k)
        if (class_of(text_[i + k]) != char_class::word) return i + k;
    }
    while (i < end_ && class_of(text_[i]) == char_class::word) ++i;
    return i;
  }

  // A word from token.begin: word characters, and runs of periods that lead on to a
  // word character. A prefix right before a quote makes it a string literal.
  [[gnu::always_inline]] void scan_word(scanned_token& token) {
    std::size_t i = token.begin;
    for (;;) {
      i = end_of_word_characters(i);
      if (i == end_) break;
      if (text_[i] == '.' && !periods_are_separators(i)) {
        while (text_[i] == '.') ++i;
      } else if (is_decimal_comma(i)) {
        ++i;
      } else {
        break;
      }
    }
    token.end = i;
    position_ = i;
    token.kind = token_kind::word;
    if (i < end_ && class_of(text_[i]) == char_class::quote &&
        is_string_prefix(std::string_view(text_ + token.begin, i - token.begin))) {
      token.kind = token_kind::string;
      position_ = i + 1;
    }
  }

  const char* text_ = nullptr;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool decimal_comma_ = false;
  std::size_t comment_begin_ = std::string_view::npos;
};

}  // namespace litscan::review
