// Which findings of a changed file the baseline of the old file holds: a new copy
// of a line is reported where it was added, when the baseline carries lines; the
// index rule decides when it does not, and for groups too large to anchor.
#include "review/baseline/twin_matching.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "review/lex/lexing.h"

namespace litscan::review {
namespace {

using testing::lex_text;

const std::string header =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. DUP.\n"
    "       PROCEDURE DIVISION.\n";
const std::string move = "           MOVE 1 TO N.\n";
const std::string display_a = "           DISPLAY \"A\".\n";
const std::string display_b = "           DISPLAY \"B\".\n";

// The lines of the findings of new_text that a baseline made from old_text leaves.
std::vector<std::uint32_t> new_lines(const std::string& old_text, const std::string& new_text,
                                     bool baseline_has_lines) {
  baseline_entries baseline;
  for (const finding& f : lex_text(old_text).findings)
    baseline.add(f.fingerprint, baseline_has_lines ? f.line : baseline_entries::no_line);
  baseline.finish();
  const file_findings found = lex_text(new_text);
  std::vector<std::uint32_t> kept(found.findings.size());
  std::iota(kept.begin(), kept.end(), 0);
  twin_matcher matcher;
  std::vector<std::uint8_t> in_baseline;
  matcher.match(found.findings, kept, baseline, in_baseline);
  std::vector<std::uint32_t> lines;
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (in_baseline[i] == 0) lines.push_back(found.findings[kept[i]].line);
  return lines;
}

std::string repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

TEST(ReviewTwinMatching, ANewCopyIsReportedWhereItWasAdded) {
  // The file: "A" on line 4, the twins on lines 5 and 7, "B" on line 6.
  const std::string dup = header + display_a + move + display_b + move;
  const struct {
    const char* title;
    std::string changed;
    std::vector<std::uint32_t> with_lines;
    std::vector<std::uint32_t> without_lines;
  } cases[] = {
      {"a copy inserted as line 4", header + move + display_a + move + display_b + move, {4}, {8}},
      {"a copy inserted above, the last twin taken out",
       header + move + display_a + move + display_b,
       {},
       {}},
      {"a copy inserted after the first twin",
       header + display_a + move + move + display_b + move,
       {6},
       {8}},
      {"a copy added at the end", dup + move, {8}, {8}},
      {"a twin taken out", header + display_a + display_b + move, {}, {}},
      {"the file unchanged", dup, {}, {}},
      {"lines inserted above everything",
       header + display_b + display_b + display_a + move + display_b + move,
       {4, 5},
       {5, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(new_lines(dup, c.changed, true), c.with_lines);
    EXPECT_EQ(new_lines(dup, c.changed, false), c.without_lines);
  }
}

TEST(ReviewTwinMatching, WithoutAnchorsTheTwinsKeepTheirOldLines) {
  const std::string old_text = header + move + move;
  EXPECT_EQ(new_lines(old_text, header + move + move + move, true),
            (std::vector<std::uint32_t>{6}));
  EXPECT_EQ(new_lines(old_text, header + display_a + move + move + move, true),
            (std::vector<std::uint32_t>{4, 7}));
}

TEST(ReviewTwinMatching, AGroupOfMoreThan2000TwinsFollowsTheIndexRule) {
  const std::string old_text = header + display_a + repeated(move, 2000);
  // 2001 twins: the last one is new, wherever the copy was added.
  EXPECT_EQ(new_lines(old_text, header + move + display_a + repeated(move, 2000), true),
            (std::vector<std::uint32_t>{2005}));
  // 2000 twins on each side are still anchored: the copy above is the new one.
  const std::string old_small = header + display_a + repeated(move, 1999);
  EXPECT_EQ(new_lines(old_small, header + move + display_a + repeated(move, 1999), true),
            (std::vector<std::uint32_t>{4}));
}

}  // namespace
}  // namespace litscan::review
