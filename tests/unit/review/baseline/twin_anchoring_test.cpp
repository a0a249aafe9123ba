// The parts of anchoring: the chain of anchors (longest, old lines never
// decreasing, earliest on ties), the predicted lines, and the order-keeping
// matching of least distance (earliest on ties).
#include "review/baseline/twin_anchoring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace litscan::review {
namespace {

std::vector<anchor> anchors_at(const std::vector<std::int64_t>& old_lines) {
  std::vector<anchor> anchors;
  for (std::size_t i = 0; i < old_lines.size(); ++i)
    anchors.push_back({old_lines[i], static_cast<std::int64_t>(i) + 100});
  return anchors;
}

TEST(ReviewTwinAnchoring, TheChainIsTheLongestNeverDecreasingRunTheEarliestOnTies) {
  const struct {
    std::vector<std::int64_t> old_lines;
    // Indexes into old_lines, not lines. In {4, 1, 2, 5, 3} both 1, 2, 5 and 1, 2, 3 have length
    // three; the one that reaches its end first, at indexes 1, 2, 3, is taken.
    std::vector<std::uint32_t> chain;
  } cases[] = {
      {{}, {}},
      {{5}, {0}},
      {{1, 2, 3}, {0, 1, 2}},
      {{3, 1, 2}, {1, 2}},
      {{2, 1}, {0}},
      {{1, 3, 2, 4}, {0, 1, 3}},
      {{5, 5, 1, 5}, {0, 1, 3}},
      {{4, 1, 2, 5, 3}, {1, 2, 3}},
      {{9, 8, 7, 1, 2}, {3, 4}},
      {{3, 3, 3}, {0, 1, 2}},
  };
  anchor_chain chain;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.old_lines));
    chain.build(anchors_at(c.old_lines));
    EXPECT_EQ(chain.chain(), c.chain);
  }
}

TEST(ReviewTwinAnchoring, ATwinIsPredictedByTheLastChainAnchorAtOrBeforeItsOldLine) {
  anchor_chain chain;
  chain.build({{10, 11}, {20, 25}, {5, 50}});  // the chain: (10, 11) and (20, 25)
  const struct {
    std::int64_t old_line;
    std::int64_t predicted;
  } cases[] = {{5, 6}, {10, 11}, {15, 16}, {19, 20}, {20, 25}, {40, 45}};
  for (const auto& c : cases)
    EXPECT_EQ(chain.predicted_line(c.old_line), c.predicted) << c.old_line;
  // With an empty chain there is no shift.
  chain.build({});
  EXPECT_EQ(chain.predicted_line(7), 7);
}

TEST(ReviewTwinAnchoring, TwinsGoToTheNearestFindingsInOrderTheEarliestOnTies) {
  const struct {
    std::vector<std::int64_t> predicted;
    std::vector<std::int64_t> lines;
    std::vector<std::uint32_t> matched;
  } cases[] = {
      {{6, 8}, {4, 6, 8}, {1, 2}},
      {{5}, {4, 6}, {0}},
      {{5, 5}, {5, 5, 5}, {0, 1}},
      {{10, 1}, {1, 10, 20}, {0, 1}},
      {{3}, {1, 2, 4, 5}, {1}},
      {{2, 9}, {1, 3, 8, 10}, {0, 2}},
      {{}, {1, 2}, {}},
      {{-5, 1000000000000}, {1, 2, 3}, {0, 2}},
  };
  order_keeping_matcher matcher;
  std::vector<std::uint32_t> matched;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.predicted) + " to " +
                 ::testing::PrintToString(c.lines));
    matcher.match(c.predicted, c.lines, matched);
    EXPECT_EQ(matched, c.matched);
  }
}

}  // namespace
}  // namespace litscan::review
