// Which findings the suppressions of a lexed file cover, and which suppressions
// cover none of the findings kept.
#include "review/lex/suppression_matcher.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "review/lex/lexing.h"

namespace litscan::review::testing {
namespace {

const std::string header = "       PROCEDURE DIVISION.\n";

std::string spaces(std::size_t n) {
  return std::string(n, ' ');
}

// Both lists are positional: findings follow the kept findings in order, and used follows the
// suppressions in the order of the file, which is also what N counts, from 0.
struct matched {
  // Per finding: "VALUE" when reported, "VALUE by N" when suppression N covers it.
  std::vector<std::string> findings;
  // Per suppression: 1 when it covers a finding.
  std::vector<std::uint8_t> used;
};

// Matches the suppressions of text against its findings, all kept or those whose
// value is not `left_out`.
matched match_text(const std::string& text, const std::string& left_out = "") {
  const file_findings found = lex_text(text);
  // Holds indexes into found.findings, in ascending order, rather than copies; the matcher gets
  // the full list along with these.
  std::vector<std::uint32_t> kept;
  for (std::uint32_t i = 0; i < found.findings.size(); ++i)
    if (found.findings[i].value != left_out) kept.push_back(i);
  std::vector<std::uint32_t> covering;
  matched out;
  suppression_matcher matcher;
  // Fills covering with one entry per kept finding and out.used with one per suppression.
  matcher.match(found.findings, kept, found.suppressions, covering, out.used);
  // The index k runs over kept, not over all findings: covering[k] belongs to the finding at
  // kept[k]. The two differ as soon as a finding is left out.
  for (std::size_t k = 0; k < kept.size(); ++k) {
    std::string value = found.findings[kept[k]].value;
    if (covering[k] != no_suppression) value += " by " + std::to_string(covering[k]);
    out.findings.push_back(value);
  }
  return out;
}

TEST(SuppressionMatcher, TheExampleOfAFixedRate) {
  const matched m = match_text(header +
                               "      * litscan: ignore -- the rate is fixed by law\n"
                               "           MOVE 0.075 TO WS-RATE.\n"
                               "           DISPLAY 'TOTAL' WS-TOT.    *> litscan: ignore\n"
                               "           MOVE 7 TO WS-DAYS.");
  EXPECT_EQ(m.findings, (std::vector<std::string>{"0.075 by 0", "'TOTAL' by 1", "7"}));
  EXPECT_EQ(m.used, (std::vector<std::uint8_t>{1, 1}));
}

TEST(SuppressionMatcher, EveryFindingOfTheTargetLine) {
  const matched m = match_text(header +
                               "      * litscan: ignore\n"
                               "           MOVE TBL(1) TO X(2). MOVE 3 TO Y.\n"
                               "           MOVE 4 TO Y.");
  EXPECT_EQ(m.findings, (std::vector<std::string>{"1 by 0", "2 by 0", "3 by 0", "4"}));
}

// The 22 characters of the first line and 50 spaces reach column 72, so the spaces belong to the
// literal's value. A target on either the first or the last line of the literal is enough to cover
// it.
TEST(SuppressionMatcher, AContinuedLiteralFromTheLineBeforeAndFromItsLastLine) {
  const std::string first = "           DISPLAY 'AB" + spaces(50) + "\n";
  const std::string last = "      -    'CD'.";
  EXPECT_EQ(match_text(header + "      * litscan: ignore\n" + first + last).findings,
            (std::vector<std::string>{"'AB" + spaces(50) + "CD' by 0"}));
  EXPECT_EQ(match_text(header + first + last + " *> litscan: ignore").findings,
            (std::vector<std::string>{"'AB" + spaces(50) + "CD' by 0"}));
  // A comment line between its lines covers it too: its next line with code is the last.
  EXPECT_EQ(match_text(header + first + "      * litscan: ignore\n" + last).findings,
            (std::vector<std::string>{"'AB" + spaces(50) + "CD' by 0"}));
}

TEST(SuppressionMatcher, TheFirstOfTwoThatCoverAFindingGivesIt) {
  const matched m = match_text(header +
                               "      * litscan: ignore a\n"
                               "           MOVE 1 TO X. *> litscan: ignore b");
  EXPECT_EQ(m.findings, (std::vector<std::string>{"1 by 0"}));
  EXPECT_EQ(m.used, (std::vector<std::uint8_t>{1, 1}));
}

TEST(SuppressionMatcher, UnusedSuppressions) {
  const matched m = match_text(header +
                                   "      * litscan: ignore the line holds no literal\n"
                                   "           MOVE A TO B.\n"
                                   "           MOVE 0 TO B. *> litscan: ignore left out\n"
                                   "           MOVE 1 TO B.\n"
                                   "      * litscan: ignore nothing follows",
                               "0");
  EXPECT_EQ(m.findings, (std::vector<std::string>{"1"}));
  EXPECT_EQ(m.used, (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST(SuppressionMatcher, OneOutsideTheProcedurePartCoversNothing) {
  const matched m = match_text("      * litscan: ignore\n       PROCEDURE DIVISION. MOVE 1 TO X.");
  EXPECT_EQ(m.findings, (std::vector<std::string>{"1"}));
  EXPECT_EQ(m.used, (std::vector<std::uint8_t>{0}));
}

}  // namespace
}  // namespace litscan::review::testing
