/*
 * Collects entries in a vector, sorts them once and then answers lookups by binary search, which
 * is valid only if finish() ran after the last add().
 */
#include "review/baseline/baseline_entries.h"

#include <algorithm>

namespace litscan::review {

void baseline_entries::add(std::uint64_t fingerprint, std::int64_t line) {
  entries_.push_back({fingerprint, line});
  // A single entry without a line turns this off for good; with no entries it stays true.
  carries_lines_ = carries_lines_ && line != no_line;
}

void baseline_entries::finish() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const entry& a, const entry& b) { return a.fingerprint < b.fingerprint; });
  entries_.shrink_to_fit();
}

const baseline_entries::entry* baseline_entries::find(std::uint64_t fingerprint) const {
  const auto at =
      std::lower_bound(entries_.begin(), entries_.end(), fingerprint,
                       [](const entry& e, std::uint64_t wanted) { return e.fingerprint < wanted; });
  return at != entries_.end() && at->fingerprint == fingerprint ? &*at : nullptr;
}

bool baseline_entries::contains(std::uint64_t fingerprint) const {
  return find(fingerprint) != nullptr;
}

std::int64_t baseline_entries::line_of(std::uint64_t fingerprint) const {
  const entry* found = find(fingerprint);
  return found != nullptr ? found->line : no_line;
}

}  // namespace litscan::review
