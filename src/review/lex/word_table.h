#pragma once
// The words the lexer's rules look for, found ignoring the case of ASCII letters.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace litscan::review {

// A word that drives a rule; every other word is `other`.
enum class word_id : std::uint8_t {
  other,
  procedure,
  division,
  identification,
  id,
  end,
  program,
  exec,
  end_exec,
  copy,
  replace,
  perform,
  thru,
  through,
  times,
  go,
  to,
  section,
  function,
  debugging,
  mode,
  decimal_point,
  is,
  comma,
};

struct word_info {
  word_id id = word_id::other;
  // After this word a "(" opens an expression, not a subscript.
  bool opens_expression = false;
};

// What the word is; any word that is not in the table gives the default word_info.
word_info look_up_word(std::string_view word);

}  // namespace litscan::review
