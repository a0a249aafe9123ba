/*
 * Follows a file's tokens through three states, outside, header and inside, keeping just the
 * previous word so that two-word markers are recognised. start must come before a file's first
 * token, as it clears what the last file left.
 */
#include "review/part_tracker.h"

namespace litscan::review {

void part_tracker::start(bool whole_file) {
  whole_file_ = whole_file;
  where_ = whole_file ? where::inside : where::outside;
  found_ = whole_file;
  previous_word_ = word_id::other;
}

part_tracker::change part_tracker::see(const rule_token& token) {
  if (whole_file_) return change::none;
  const word_id before = previous_word_;
  previous_word_ = token.kind == token_kind::word ? token.id : word_id::other;
  // Tested in every state: a PROCEDURE DIVISION met inside a part goes straight to a new header,
  // with no part_ends in between.
  if (token.is(word_id::division) && before == word_id::procedure) {
    where_ = where::header;
    return change::header_begins;
  }
  if (where_ == where::inside && ((token.is(word_id::division) &&
                                   (before == word_id::identification || before == word_id::id)) ||
                                  (token.is(word_id::program) && before == word_id::end))) {
    where_ = where::outside;
    return change::part_ends;
  }
  if (where_ == where::header && token.kind == token_kind::period) {
    where_ = where::inside;
    found_ = true;
    return change::part_begins;
  }
  return change::none;
}

}  // namespace litscan::review
