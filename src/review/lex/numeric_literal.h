#pragma once
// The numeric literal pattern, and the normal form in which --ignore compares numbers.

#include <string>
#include <string_view>

#include "common/ascii.h"

namespace litscan::review {

// True when word is a fixed-point literal ([+-]? digits, with at most one point that
// has a digit after it) or a floating-point one (a fixed-point mantissa with a point,
// then E or e, an optional sign and digits). decimal_mark is the point: '.', or ','
// for a word of decimal-comma mode that holds a comma.
bool is_numeric_literal(std::string_view word, char decimal_mark = '.');

// False for most words at the cost of one byte's test: a numeric literal begins with
// a digit, a sign or a point.
inline bool may_be_numeric_literal(std::string_view word) {
  const char c = word.empty() ? ' ' : word[0];
  return is_ascii_digit(c) || c == '+' || c == '-' || c == '.';
}

// A numeric literal without a plus sign, leading zeros of its integer part (one digit
// is kept; an empty integer part becomes 0), trailing zeros of its fraction (and the
// point when nothing is left behind it) and the sign of a zero. A decimal comma
// counts as a point and is written as one. Of a floating-point
// literal only the mantissa is normalised; the exponent is kept as written.
std::string normalise_number(std::string_view literal);

}  // namespace litscan::review
