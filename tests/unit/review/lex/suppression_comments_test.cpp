// Where the lexer finds suppression comments and the line each one covers: each case
// is a short text (lines joined by "\n") and its suppressions, as
// "COMMENT_LINE->TARGET_LINE [REASON]", TARGET_LINE 0 when no line with code
// follows, and " outside" for a comment outside every procedure part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "review/lex/lexing.h"

namespace litscan::review::testing {
namespace {

// Runs short COBOL texts through the lexer and compares the suppressions it reports, as strings,
// with the expected ones. Each test hands a table of these cases to check, which lexes the text
// with the case's options through rendered_suppressions and compares whole lists, so a missing,
// extra or reordered suppression fails. The expected strings hold line numbers counted from 1, so
// a line added to the front of a text moves every number in its case.
struct suppression_case {
  const char* title;
  std::string text;
  std::vector<std::string> suppressions;
  // Comes last with a default so that most cases can leave it out and use the lexer's own
  // defaults.
  lexer_options options = {};
};

// With the second member false, a procedure part begins only at its header, so the free-format
// texts bring their own PROCEDURE DIVISION line instead of the indented one in header.
const lexer_options free_format{source_format::free, false};

// The header that begins a procedure part on line 1.
const std::string header = "       PROCEDURE DIVISION.\n";

// Parentheses choose the constructor that takes a count; braces would be read as a list of
// characters. The tests use this to put words at exact columns.
std::string spaces(std::size_t n) {
  return std::string(n, ' ');
}

// Turns each suppression into one string in the order the lexer gives them, so that a failure
// prints readable lists.
std::vector<std::string> rendered_suppressions(const std::string& text,
                                               const lexer_options& options) {
  std::vector<std::string> out;
  // The loop names a data member of the returned temporary directly, which keeps the whole result
  // alive until the loop ends. An accessor returning a reference into it would not, before C++23.
  for (const suppression& s : lex_text(text, options).suppressions)
    out.push_back(std::to_string(s.comment_line) + "->" + std::to_string(s.target_line) + " [" +
                  s.reason + "]" + (s.in_procedure_part ? "" : " outside"));
  return out;
}

// Every case runs even after one fails, since the comparison is an EXPECT and not an ASSERT.
void check(const std::vector<suppression_case>& cases) {
  for (const suppression_case& c : cases) {
    // Lasts for one turn of the loop, so a failure names the title of its own case only.
    SCOPED_TRACE(c.title);
    EXPECT_EQ(rendered_suppressions(c.text, c.options), c.suppressions);
  }
}

TEST(SuppressionComments, TargetLines) {
  check({
      {"ignore in a *> comment on a code line covers that line",
       header + "           MOVE 1 TO X. *> litscan: ignore why",
       {"2->2 [why]"}},
      {"ignore-next-line there covers the next line",
       header + "           MOVE 1 TO X. *> litscan: ignore-next-line\n           MOVE 2 TO X.",
       {"2->3 []"}},
      {"either word on a comment line covers the next line with code",
       header + "      * litscan: ignore\n           MOVE 1 TO X.\n"
                "      * litscan: ignore-next-line\n           MOVE 2 TO X.",
       {"2->3 []", "4->5 []"}},
      {"a / comment line holds one too",
       header + "      /litscan: ignore page\n           MOVE 1 TO X.",
       {"2->3 [page]"}},
      {"comment, blank, directive, debugging and *>-only lines are passed over",
       header + "      * litscan: ignore -- a block\n      * more words\n\n" + spaces(30) +
           "\n      D    DISPLAY 1.\n       >>SET X\n           *> only a comment\n"
           "           MOVE 1 TO X.",
       {"2->9 [-- a block]"}},
      {"ignore on a line with only a *> comment covers the next line with code",
       header + "       *> litscan: ignore\n           MOVE 1 TO X.",
       {"2->3 []"}},
      {"several comments may wait for one line, which a comment on it also covers",
       header + "      * litscan: ignore a\n      * litscan: ignore b\n"
                "           MOVE 1 TO X. *> litscan: ignore c",
       {"2->4 [a]", "3->4 [b]", "4->4 [c]"}},
      {"ignore-next-line on a code line that a comment line waits for",
       header + "      * litscan: ignore a\n"
                "           MOVE 1 TO X. *> litscan: ignore-next-line b\n"
                "           MOVE 2 TO X.",
       {"2->3 [a]", "3->4 [b]"}},
      {"none follows at the end of the file",
       header + "           MOVE 1 TO X.\n      * litscan: ignore\n      * end",
       {"3->0 []"}},
      {"a line that continues a literal holds code: its comment covers it",
       header + "           DISPLAY 'AB" + spaces(50) + "\n      -    'CD'. *> litscan: ignore",
       {"3->3 []"}},
      {"a debugging line in debugging mode is a line with code",
       "       SOURCE-COMPUTER. X WITH DEBUGGING MODE.\n" + header +
           "      * litscan: ignore\n      D    DISPLAY 1.",
       {"3->4 []"}},
  });
}

// An empty list means that no suppression is reported at all, not one without a target. The column
// cases depend on exact widths: 23 characters of code, 32 spaces and the 18 of the *> comment end
// in column 73, so the last letter of "ignore" falls outside the text area. In the comment-line
// case, 7 characters and 65 spaces fill columns 1 to 72, so the words start in column 73.
TEST(SuppressionComments, WhereTheyMayNotStand) {
  check({
      {"inside a literal", header + "           DISPLAY '*> litscan: ignore'.", {}},
      {"inside a literal after a comment's own",
       header + "           DISPLAY 'X:litscan: ignore'.",
       {}},
      {"a debugging line read as a comment",
       header +
           "      D    litscan: ignore\n      d    *> litscan: ignore\n           MOVE 1 TO X.",
       {}},
      {"a debugging line in debugging mode",
       "       SOURCE-COMPUTER. X WITH DEBUGGING MODE.\n" + header +
           "      D    DISPLAY 1. *> litscan: ignore",
       {}},
      {"a directive line",
       header + "       >>SET X *> litscan: ignore\n           MOVE 1 TO X.",
       {}},
      {"a *> comment whose words reach past column 72",
       header + "           MOVE 1 TO X." + spaces(32) + "*> litscan: ignore",
       {}},
      {"a comment line's columns 73 and beyond",
       header + "      *" + spaces(65) + "litscan: ignore\n           MOVE 1 TO X.",
       {}},
      {"a * that is no comment indicator",
       header + "           MOVE 1 TO X. * litscan: ignore",
       {}},
  });
}

TEST(SuppressionComments, TheTextAreaEndsAtColumn72) {
  // "ignore" ends in column 72, and what stands after it is not the reason.
  const std::string comment = "      *" + spaces(50) + "litscan: ignore" + "NOTREASON";
  // Checks the layout first: 7 characters, 50 spaces and the 15 of "litscan: ignore" make 72, and
  // NOTREASON adds 9. A changed width stops the test here, before it could pass or fail for
  // another reason.
  ASSERT_EQ(comment.size(), 72u + 9u);
  check({{"the last word ends at the text area's end",
          header + comment + "\n       EXIT.",
          {"2->3 []"}}});
}

// The >>SOURCE case keeps the default options, so the switch comes from the text itself. Its 70
// spaces and 12 characters of code put the *> in column 84, beyond where fixed format stops
// reading.
TEST(SuppressionComments, FreeFormat) {
  check({
      {"comment lines and *> comments",
       "PROCEDURE DIVISION.\n  *> litscan: ignore first\nMOVE 1 TO X.\n"
       "MOVE 2 TO X. *> litscan: ignore second\n*>litscan: ignore-next-line\n\nMOVE 3 TO X.",
       {"2->3 [first]", "4->4 [second]", "5->7 []"},
       free_format},
      {"a >>SOURCE switch, and columns past 72 count in free format",
       header + "       >>SOURCE FREE\n" + spaces(70) + "MOVE 1 TO X. *> litscan: ignore",
       {"3->3 []"}},
      {"a * is no comment indicator in free format",
       "PROCEDURE DIVISION.\n      * litscan: ignore\nMOVE 1 TO X.",
       {},
       free_format},
  });
}

// The part begins after the period that ends the header, not at its first word: in the first case
// comment b stands between PROCEDURE DIVISION and USING X. and is still outside, while c, after
// the period, is inside. Comments outside still get a target line, and the header's own line can
// be one, as 1->2 shows. The last case sets the second option to true, which makes the comment
// count without any header.
TEST(SuppressionComments, OutsideTheProcedurePart) {
  check({
      {"before the header, and in it",
       "      * litscan: ignore a\n       PROCEDURE DIVISION\n      * litscan: ignore b\n"
       "           USING X.\n      * litscan: ignore c\n           MOVE 1 TO Y.",
       {"1->2 [a] outside", "3->4 [b] outside", "5->6 [c]"}},
      {"after END PROGRAM",
       header + "           MOVE 1 TO X.\n       END PROGRAM P.\n      * litscan: ignore",
       {"4->0 [] outside"}},
      {"after a header's period on its own line",
       "       PROCEDURE DIVISION. *> litscan: ignore-next-line\n           MOVE 1 TO X.",
       {"1->2 []"}},
      {"a file read whole is all procedure part",
       "      * litscan: ignore\n           MOVE 1 TO X.",
       {"1->2 []"},
       {source_format::fixed, true}},
  });
}

}  // namespace
}  // namespace litscan::review::testing
