#include "review/baseline/twin_anchoring.h"

#include <algorithm>
#include <limits>

namespace litscan::review {

namespace {

// A cost no matching reaches: sums stop there rather than wrap around.
constexpr std::uint64_t unreachable = std::numeric_limits<std::uint64_t>::max();

std::uint64_t distance(std::int64_t a, std::int64_t b) {
  // Unsigned, so that lines far apart, as a hostile baseline may give, cannot overflow.
  return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

std::uint64_t add_costs(std::uint64_t a, std::uint64_t b) {
  return a > unreachable - b ? unreachable : a + b;
}

}  // namespace

void anchor_chain::build(const std::vector<anchor>& anchors) {
  chain_.clear();
  old_lines_.clear();
  shifts_.clear();
  // The longest run starting at each anchor, from the last anchor back: seen from
  // the end, a run's old lines never increase, so their negations never decrease.
  lengths_.assign(anchors.size(), 0);
  tails_.clear();
  std::uint32_t longest = 0;
  for (std::size_t i = anchors.size(); i-- > 0;) {
    const std::int64_t value = -anchors[i].old_line;
    const auto at = std::upper_bound(tails_.begin(), tails_.end(), value);
    lengths_[i] = static_cast<std::uint32_t>(at - tails_.begin()) + 1;
    if (at == tails_.end())
      tails_.push_back(value);
    else
      *at = value;
    longest = std::max(longest, lengths_[i]);
  }
  // The earliest anchor that still allows a run of the length wanted, each time.
  std::uint32_t wanted = longest;
  for (std::uint32_t i = 0; i < anchors.size() && wanted > 0; ++i) {
    if (lengths_[i] != wanted) continue;
    if (!old_lines_.empty() && anchors[i].old_line < old_lines_.back()) continue;
    chain_.push_back(i);
    old_lines_.push_back(anchors[i].old_line);
    shifts_.push_back(anchors[i].new_line - anchors[i].old_line);
    --wanted;
  }
}

std::int64_t anchor_chain::predicted_line(std::int64_t old_line) const {
  if (chain_.empty()) return old_line;
  const auto after = std::upper_bound(old_lines_.begin(), old_lines_.end(), old_line);
  const auto past = static_cast<std::size_t>(after - old_lines_.begin());
  const std::size_t at = past == 0 ? 0 : past - 1;
  return old_line + shifts_[at];
}

void order_keeping_matcher::match(const std::vector<std::int64_t>& predicted,
                                  const std::vector<std::int64_t>& lines,
                                  std::vector<std::uint32_t>& matched) {
  matched.clear();
  const std::size_t m = predicted.size();
  const std::size_t n = lines.size();
  if (m == 0 || m > n) return;
  // Twin k can only go to the findings k to k + slack; least_[k][s] is the least
  // cost of matching twins k onwards to findings k + s onwards.
  const std::size_t slack = n - m;
  const std::size_t width = slack + 1;
  least_.assign((m + 1) * width, 0);
  const auto cost = [&](std::size_t k, std::size_t s) {
    return add_costs(distance(lines[k + s], predicted[k]), least_[(k + 1) * width + s]);
  };
  for (std::size_t k = m; k-- > 0;) {
    for (std::size_t s = width; s-- > 0;) {
      const std::uint64_t skip = s < slack ? least_[k * width + s + 1] : unreachable;
      least_[k * width + s] = std::min(cost(k, s), skip);
    }
  }
  // The earliest finding that keeps the least cost, twin by twin.
  std::size_t s = 0;
  for (std::size_t k = 0; k < m; ++k) {
    while (cost(k, s) != least_[k * width + s]) ++s;
    matched.push_back(static_cast<std::uint32_t>(k + s));
  }
}

}  // namespace litscan::review
