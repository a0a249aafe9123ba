/*
 * Sorts the usable suppressions by target line, then for each kept finding searches for the first
 * target at or after its start and walks on to its last line.
 */
#include "review/lex/suppression_matcher.h"

#include <algorithm>

namespace litscan::review {

void suppression_matcher::match(const std::vector<finding>& findings,
                                std::span<const std::uint32_t> kept,
                                std::span<const suppression> suppressions,
                                std::vector<std::uint32_t>& covering,
                                std::vector<std::uint8_t>& used) {
  covering.assign(kept.size(), no_suppression);
  used.assign(suppressions.size(), 0);
  by_target_.clear();
  for (std::uint32_t s = 0; s < suppressions.size(); ++s)
    if (suppressions[s].target_line != 0 && suppressions[s].in_procedure_part)
      by_target_.push_back(s);
  const auto target_of = [&](std::uint32_t s) { return suppressions[s].target_line; };
  // Indexes were pushed in rising order, and a stable sort keeps that order among equal targets.
  std::stable_sort(by_target_.begin(), by_target_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return target_of(a) < target_of(b); });
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const finding& f = findings[kept[k]];
    auto s =
        std::lower_bound(by_target_.begin(), by_target_.end(), f.line,
                         [&](std::uint32_t t, std::uint32_t line) { return target_of(t) < line; });
    for (; s != by_target_.end() && target_of(*s) <= f.end_line; ++s) {
      used[*s] = 1;
      covering[k] = std::min(covering[k], *s);
    }
  }
}

}  // namespace litscan::review
