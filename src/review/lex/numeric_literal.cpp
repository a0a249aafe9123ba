/*
 * Checks whether a word is a number, and rewrites a number so that different spellings of one
 * fixed-point value become equal text. Both functions split the word into sign, integer digits,
 * mark, fraction and exponent, but only the first checks that split; the second takes it for
 * granted.
 */
#include "review/lex/numeric_literal.h"

#include "common/ascii.h"

namespace litscan::review {
namespace {

bool is_sign(char c) {
  return c == '+' || c == '-';
}

// The number of digits from i on.
std::size_t digits_at(std::string_view word, std::size_t i) {
  std::size_t n = 0;
  while (i + n < word.size() && is_ascii_digit(word[i + n])) ++n;
  return n;
}

}  // namespace

bool is_numeric_literal(std::string_view word, char decimal_mark) {
  std::size_t i = !word.empty() && is_sign(word[0]) ? 1 : 0;
  const std::size_t integer_digits = digits_at(word, i);
  i += integer_digits;
  // The word ends after its digits: "+12" passes, while an empty word or a lone sign has no digit
  // and fails.
  if (i == word.size()) return integer_digits > 0;
  // An exponent needs a mark before it, so "5E3" fails here.
  if (word[i] != decimal_mark) return false;
  const std::size_t fraction_digits = digits_at(word, ++i);
  if (fraction_digits == 0) return false;
  i += fraction_digits;
  if (i == word.size()) return true;
  if (word[i] != 'E' && word[i] != 'e') return false;
  if (++i < word.size() && is_sign(word[i])) ++i;
  const std::size_t exponent_digits = digits_at(word, i);
  return exponent_digits > 0 && i + exponent_digits == word.size();
}

std::string normalise_number(std::string_view literal) {
  const bool negative = !literal.empty() && literal[0] == '-';
  if (!literal.empty() && is_sign(literal[0])) literal.remove_prefix(1);
  const std::size_t exponent_at = literal.find_first_of("Ee");
  const std::string_view exponent =
      exponent_at == std::string_view::npos ? std::string_view() : literal.substr(exponent_at);
  std::string_view mantissa = literal.substr(0, exponent_at);

  const std::size_t point = mantissa.find_first_of(".,");
  std::string_view integer = mantissa.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  while (integer.size() > 1 && integer[0] == '0') integer.remove_prefix(1);
  // Without this ".50" would become ".5" and differ from "0.5".
  if (integer.empty()) integer = "0";
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);

  std::string out;
  // Zeros are stripped by now, so "-0.00" has integer "0" and no fraction and loses its sign,
  // while "-0.50" gives "-0.5".
  if (negative && (integer != "0" || !fraction.empty())) out += '-';
  out += integer;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  out += exponent;
  return out;
}

}  // namespace litscan::review
