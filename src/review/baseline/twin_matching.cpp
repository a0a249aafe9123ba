/*
 * Decides for each kept finding of one file whether the baseline holds it. Findings are sorted by
 * key into groups, and each group is set against the baseline twins found by probing occurrence
 * fingerprints. Most cases follow from the two counts or from the fingerprint alone; only a group
 * with more members than twins, and at least one twin, needs line positions. For those,
 * gather_groups must run first, then find_anchors, then the building of the chain, since
 * anchor_group predicts lines from that chain.
 */
#include "review/baseline/twin_matching.h"

#include <algorithm>
#include <limits>

#include "review/lex/fingerprint.h"

namespace litscan::review {

namespace {

// Fills kept_at_ for findings that the filter or a suppression removed, so it must stay distinct
// from each real place in kept.
constexpr std::uint32_t not_kept = std::numeric_limits<std::uint32_t>::max();

bool is_too_large(std::uint32_t members, std::uint32_t twins) {
  return members > max_anchored_twins || twins > max_anchored_twins;
}

}  // namespace

void twin_matcher::match(const std::vector<finding>& findings,
                         const std::vector<std::uint32_t>& kept, const baseline_entries& baseline,
                         std::vector<std::uint8_t>& in_baseline) {
  in_baseline.assign(kept.size(), 0);
  const auto by_index_rule = [&](std::uint32_t place) {
    in_baseline[place] = baseline.contains(findings[kept[place]].fingerprint) ? 1 : 0;
  };
  // Without old lines there is nothing to anchor on, so each finding is judged by its own
  // fingerprint.
  if (!baseline.carries_lines()) {
    for (std::uint32_t place = 0; place < kept.size(); ++place) by_index_rule(place);
    return;
  }
  gather_groups(findings, kept, baseline);
  bool anchoring = false;
  for (const group& g : groups_) {
    for (std::uint32_t i = 0; i < g.members; ++i) {
      const std::uint32_t place = members_[g.first_member + i];
      // A group with too many members arrives here with zero twins, as gather_groups skips its
      // probing, so this test must come before the comparison of counts. With 2 members and 3
      // twins each member can have a twin of its own, and both are marked.
      if (is_too_large(g.members, g.twins))
        by_index_rule(place);
      else if (g.members <= g.twins)
        in_baseline[place] = 1;
    }
    // Three members against two twins need anchoring; three against none keep the zeros set at the
    // start, as all of them are new.
    anchoring =
        anchoring || (!is_too_large(g.members, g.twins) && g.members > g.twins && g.twins > 0);
  }
  if (!anchoring) return;
  find_anchors(findings, kept);
  chain_.build(anchors_);
  for (const group& g : groups_)
    if (!is_too_large(g.members, g.twins) && g.members > g.twins && g.twins > 0)
      anchor_group(g, findings, kept, in_baseline);
}

void twin_matcher::gather_groups(const std::vector<finding>& findings,
                                 const std::vector<std::uint32_t>& kept,
                                 const baseline_entries& baseline) {
  keyed_.clear();
  for (std::uint32_t i = 0; i < findings.size(); ++i) keyed_.push_back({findings[i].twin_key, i});
  // Equal keys fall back on the finding's index, which keeps the members of a group in order of
  // position, as the matcher needs its lines.
  std::sort(keyed_.begin(), keyed_.end(), [](const keyed& a, const keyed& b) {
    return a.key != b.key ? a.key < b.key : a.finding < b.finding;
  });
  kept_at_.assign(findings.size(), not_kept);
  for (std::uint32_t place = 0; place < kept.size(); ++place) kept_at_[kept[place]] = place;
  members_.clear();
  twin_lines_.clear();
  groups_.clear();
  group_of_.assign(kept.size(), 0);
  for (std::size_t begin = 0, end = 0; begin < keyed_.size(); begin = end) {
    const std::uint64_t key = keyed_[begin].key;
    group g;
    g.first_member = static_cast<std::uint32_t>(members_.size());
    // A finding that was not kept is no member, but it still counts in end - begin and so widens
    // the probing below.
    for (end = begin; end < keyed_.size() && keyed_[end].key == key; ++end) {
      const std::uint32_t place = kept_at_[keyed_[end].finding];
      if (place == not_kept) continue;
      members_.push_back(place);
      group_of_[place] = static_cast<std::uint32_t>(groups_.size());
    }
    g.members = static_cast<std::uint32_t>(members_.size()) - g.first_member;
    // No place refers to a group dropped here, so the indexes already stored in group_of_ stay
    // right.
    if (g.members == 0) continue;
    g.first_twin = static_cast<std::uint32_t>(twin_lines_.size());
    // The baseline twins: index j while the file has that many literals of these
    // fields, and on while the baseline still holds the next index. A group decided
    // by the index rule anyway needs none of them.
    const std::size_t literals = end - begin;
    // A gap in the indexes does not end the search early: with 3 literals and a baseline holding
    // indexes 0, 1 and 3, index 2 is passed over, 3 is taken and 4 stops the loop, giving 3 twins.
    for (std::uint64_t j = 0; g.members <= max_anchored_twins; ++j) {
      const std::uint64_t fingerprint = occurrence_fingerprint(key, j);
      const bool held = baseline.contains(fingerprint);
      if (j >= literals && !held) break;
      if (held) twin_lines_.push_back(baseline.line_of(fingerprint));
    }
    g.twins = static_cast<std::uint32_t>(twin_lines_.size()) - g.first_twin;
    groups_.push_back(g);
  }
}

void twin_matcher::find_anchors(const std::vector<finding>& findings,
                                const std::vector<std::uint32_t>& kept) {
  anchors_.clear();
  // Going through kept in order yields the anchors in order of position, which build requires.
  for (std::uint32_t place = 0; place < kept.size(); ++place) {
    const group& g = groups_[group_of_[place]];
    if (g.members == 1 && g.twins == 1)
      anchors_.push_back({twin_lines_[g.first_twin], findings[kept[place]].line});
  }
}

void twin_matcher::anchor_group(const group& g, const std::vector<finding>& findings,
                                const std::vector<std::uint32_t>& kept,
                                std::vector<std::uint8_t>& in_baseline) {
  predicted_.clear();
  for (std::uint32_t t = 0; t < g.twins; ++t)
    predicted_.push_back(chain_.predicted_line(twin_lines_[g.first_twin + t]));
  lines_.clear();
  for (std::uint32_t i = 0; i < g.members; ++i)
    lines_.push_back(findings[kept[members_[g.first_member + i]]].line);
  // The matcher needs more lines than predictions, which match ensures before it calls this. With
  // twins predicted at 12 and 30 and findings at 12, 20 and 30, indexes 0 and 2 are matched at no
  // cost, and the finding at 20 keeps its 0 as the new one.
  matcher_.match(predicted_, lines_, matched_);
  for (const std::uint32_t i : matched_) in_baseline[members_[g.first_member + i]] = 1;
}

}  // namespace litscan::review
