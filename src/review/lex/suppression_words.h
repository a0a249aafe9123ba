#pragma once
// Reads the words of a suppression in the text of one comment: "litscan", a colon,
// optional blanks, then "ignore" or "ignore-next-line", letters compared ignoring
// ASCII case. "litscan" begins the text or follows a blank; the last word ends the
// text or is followed by a blank. The rest of the text is the reason.

#include <optional>
#include <string_view>

namespace litscan::review {

struct suppression_words {
  // "ignore-next-line" rather than "ignore".
  bool next_line = false;
  // What follows the last word, without leading and trailing blanks.
  std::string_view reason;
};

// The first suppression of the comment text, or nothing when it holds none.
std::optional<suppression_words> find_suppression_words(std::string_view comment);

}  // namespace litscan::review
