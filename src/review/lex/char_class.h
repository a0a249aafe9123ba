#pragma once
// What each byte of source text is to the lexer. Bytes of 80h and above (the parts of
// non-ASCII characters) are word characters, and so are control characters: only
// space and TAB are blanks.

#include <array>
#include <cstdint>

#include "common/ascii.h"

namespace litscan::review {

enum class char_class : std::uint8_t {
  word,       // part of a word
  blank,      // space, TAB, and "," and ";", which count as a space everywhere
  period,     // a separator or part of a word, as the characters after it decide
  quote,      // begins a string literal
  open,       // (
  close,      // )
  equals,     // =, which doubled marks pseudo-text
  asterisk,   // *, which followed by > begins a comment
  separator,  // : < > / &
};

namespace detail {
constexpr std::array<char_class, 256> make_char_classes() {
  std::array<char_class, 256> classes{};
  for (auto& c : classes) c = char_class::word;
  for (const unsigned char c : {' ', '\t', ',', ';'}) classes[c] = char_class::blank;
  for (const unsigned char c : {':', '<', '>', '/', '&'}) classes[c] = char_class::separator;
  classes['.'] = char_class::period;
  classes['"'] = char_class::quote;
  classes['\''] = char_class::quote;
  classes['('] = char_class::open;
  classes[')'] = char_class::close;
  classes['='] = char_class::equals;
  classes['*'] = char_class::asterisk;
  return classes;
}
inline constexpr std::array<char_class, 256> char_classes = make_char_classes();
}  // namespace detail

inline char_class class_of(char c) {
  return detail::char_classes[static_cast<unsigned char>(c)];
}

// Space and TAB: the blanks of line layout, directives and normalised text, where
// "," and ";" are ordinary characters.
constexpr bool is_space_or_tab(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace litscan::review
