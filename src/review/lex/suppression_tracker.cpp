/*
 * Turns comments into suppressions and gives each its target, either at once or when a later code
 * line aims all the waiting ones together.
 */
#include "review/lex/suppression_tracker.h"

#include <utility>

#include "review/lex/suppression_words.h"

namespace litscan::review {

void suppression_tracker::aim_waiting(std::uint32_t line) {
  for (std::size_t i = first_waiting_; i < found_.size(); ++i) found_[i].target_line = line;
  first_waiting_ = found_.size();
}

void suppression_tracker::read_comment(std::uint32_t line, std::string_view comment,
                                       bool holds_code, bool in_procedure_part) {
  const std::optional<suppression_words> words = find_suppression_words(comment);
  if (!words) return;
  suppression found;
  found.comment_line = line;
  found.in_procedure_part = in_procedure_part;
  found.reason.assign(words->reason);
  const bool covers_this_line = holds_code && !words->next_line;
  if (covers_this_line) found.target_line = line;
  found_.push_back(std::move(found));
  // Nothing waits behind one that has its line: the waiting ones were aimed first.
  if (covers_this_line) first_waiting_ = found_.size();
}

}  // namespace litscan::review
