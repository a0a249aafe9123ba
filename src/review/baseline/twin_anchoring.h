#pragma once
// The parts of placing a group's baseline twins in a file whose lines moved: the
// chain of anchors, which tells how far each stretch of old lines moved, and the
// order-keeping matching of the twins to the findings nearest their predicted lines.

#include <cstdint>
#include <vector>

namespace litscan::review {

// A finding alone in its group in the file and in the baseline: its line in the
// old file (its entry's) and in the new one.
struct anchor {
  std::int64_t old_line = 0;
  std::int64_t new_line = 0;
};

// The longest run of anchors, taken in order of position, whose old lines never
// decrease; of several, the one whose anchors come earliest, compared from the first.
class anchor_chain {
 public:
  // Finds the chain of the anchors, which come in order of position.
  void build(const std::vector<anchor>& anchors);
  // The indexes into the anchors of the chain's anchors, in order.
  const std::vector<std::uint32_t>& chain() const { return chain_; }
  // Where a twin of that old line is now expected: shifted as the last anchor of the
  // chain whose old line is not more than it, or else as the first; as it is when
  // the chain is empty.
  std::int64_t predicted_line(std::int64_t old_line) const;

 private:
  std::vector<std::uint32_t> chain_;
  std::vector<std::int64_t> old_lines_;  // of the chain, in order (never decreasing)
  std::vector<std::int64_t> shifts_;     // new line less old line, of each chain anchor
  std::vector<std::uint32_t> lengths_;   // the longest run that starts at each anchor
  std::vector<std::int64_t> tails_;
};

// Matches m predicted lines, in order, to m of n > m finding lines, in order,
// keeping the order; of all such matchings the one with the least sum of distances,
// and of those the one whose matched indexes are the smallest, compared from the
// first.
class order_keeping_matcher {
 public:
  // Fills matched with the indexes into lines of the m matched findings, in order.
  void match(const std::vector<std::int64_t>& predicted, const std::vector<std::int64_t>& lines,
             std::vector<std::uint32_t>& matched);

 private:
  std::vector<std::uint64_t> least_;  // the least cost of each rest of the matching
};

}  // namespace litscan::review
