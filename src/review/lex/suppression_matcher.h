#pragma once
// Which findings of a file its suppression comments cover. A suppression covers a
// finding when its target line is one of the finding's lines, line to end_line, and
// its comment stands in a procedure part: one outside covers nothing.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "review/lex/finding.h"
#include "review/lex/suppression.h"

namespace litscan::review {

// No suppression covers the finding.
inline constexpr std::uint32_t no_suppression = std::numeric_limits<std::uint32_t>::max();

// One per thread: its buffer is kept from file to file.
class suppression_matcher {
 public:
  // For each k, sets covering[k] to the first suppression, in order of their lines,
  // that covers findings[kept[k]], or to no_suppression; and sets used[s] to 1 when
  // suppression s covers at least one of those findings, else to 0.
  void match(const std::vector<finding>& findings, std::span<const std::uint32_t> kept,
             std::span<const suppression> suppressions, std::vector<std::uint32_t>& covering,
             std::vector<std::uint8_t>& used);

 private:
  // The suppressions that cover a line, by target line, then by their own order.
  std::vector<std::uint32_t> by_target_;
};

}  // namespace litscan::review
