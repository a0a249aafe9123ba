#pragma once
// Which findings of a file the baseline holds. A finding whose fields no other
// finding of the file shares is in it when its fingerprint is. Twins, findings with
// the same fields, differ only by their occurrence index, so a new copy added above
// old ones would shift the indexes: when the baseline carries lines, a group with
// more twins than the baseline holds is placed by anchoring on the file's unique
// findings, so that the copy reported is the one that was added.

#include <cstdint>
#include <vector>

#include "review/baseline/baseline_entries.h"
#include "review/baseline/twin_anchoring.h"
#include "review/lex/finding.h"

namespace litscan::review {

// Groups larger than this on either side are decided by the index rule: a finding
// is in the baseline when its own fingerprint is.
inline constexpr std::size_t max_anchored_twins = 2000;

// One per scanning thread: its buffers are kept from file to file.
class twin_matcher {
 public:
  // Sets in_baseline[i] for each i of kept, the indexes into findings (in order of
  // position) of the findings that the filter and the suppressions left, to 1 when
  // the baseline holds that finding, else to 0.
  void match(const std::vector<finding>& findings, const std::vector<std::uint32_t>& kept,
             const baseline_entries& baseline, std::vector<std::uint8_t>& in_baseline);

 private:
  // A group of twins among the kept findings, and its baseline twins.
  struct group {
    std::uint32_t first_member = 0;  // into members_
    std::uint32_t members = 0;       // n
    std::uint32_t first_twin = 0;    // into twin_lines_
    std::uint32_t twins = 0;         // m
  };
  struct keyed {
    std::uint64_t key;
    std::uint32_t finding;
  };
  void gather_groups(const std::vector<finding>& findings, const std::vector<std::uint32_t>& kept,
                     const baseline_entries& baseline);
  void find_anchors(const std::vector<finding>& findings, const std::vector<std::uint32_t>& kept);
  void anchor_group(const group& g, const std::vector<finding>& findings,
                    const std::vector<std::uint32_t>& kept, std::vector<std::uint8_t>& in_baseline);

  std::vector<keyed> keyed_;
  std::vector<std::uint32_t> kept_at_;    // of each finding: its place in kept, or none
  std::vector<std::uint32_t> members_;    // places in kept, group by group
  std::vector<std::int64_t> twin_lines_;  // old lines of baseline twins, group by group
  std::vector<group> groups_;
  std::vector<std::uint32_t> group_of_;  // of each place in kept: its group
  std::vector<anchor> anchors_;
  anchor_chain chain_;
  order_keeping_matcher matcher_;
  std::vector<std::int64_t> predicted_;
  std::vector<std::int64_t> lines_;
  std::vector<std::uint32_t> matched_;
};

}  // namespace litscan::review
