// What the review lexer hands over besides positions: the line texts (each stored
// once), the context text of a continued literal, the snippet and content, the
// fingerprints, whether a procedure part was found, and a lexer reused across files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "review/lex/lexing.h"

namespace litscan::review::testing {
namespace {

const std::string header = "       PROCEDURE DIVISION.\n";

// The texts of the findings, in order.
std::vector<std::string> texts_of(const file_findings& found) {
  // The strings are copies, so they do not depend on found afterwards.
  std::vector<std::string> texts;
  for (std::uint32_t i = 0; i < found.texts.size(); ++i) texts.emplace_back(found.texts[i]);
  return texts;
}

std::string hex(std::uint64_t value) {
  // Sixteen digits and the closing zero byte. The format pads with zeros on the left, so the
  // result always has full width, and the cast gives the format the exact type it expects.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
  return digits;
}

TEST(ReviewFindings, EachLineTextIsStoredOnceAndAContinuedLiteralGetsItsLines) {
  const std::string line2 = "       MOVE 1 TO TBL(2).";
  const std::string line3 = "       DISPLAY \"AB";
  const std::string line4 = "      * note";
  const std::string line5 = "      -    \"CD\" 3.";
  const file_findings found = lex_text(header + line2 + "\n" + line3 + "\n" + line4 + "\n" + line5);
  ASSERT_EQ(found.findings.size(), 4u);
  EXPECT_EQ(texts_of(found),
            (std::vector<std::string>{line2, line3, line3 + "\n" + line4 + "\n" + line5, line5}));
  const std::vector<finding>& f = found.findings;
  EXPECT_EQ(f[0].text_index, 0u);
  EXPECT_EQ(f[1].text_index, 0u);
  EXPECT_EQ(f[1].context_text_index, 0u);
  EXPECT_EQ(f[2].text_index, 1u);
  EXPECT_EQ(f[2].context_text_index, 2u);
  EXPECT_EQ(f[3].text_index, 3u);
  EXPECT_EQ(f[3].context_text_index, 3u);
}

TEST(ReviewFindings, ContextTextEndsAtTheLineOfTheLastCharacter) {
  // The continuation adds nothing, so the literal ends at a fill space of line 2.
  const std::string line2 = "       DISPLAY \"AB";
  const file_findings found = lex_text(header + line2 + "\n      -    \"\n       EXIT.");
  ASSERT_EQ(found.findings.size(), 1u);
  EXPECT_EQ(found.findings[0].end_line, 2u);
  EXPECT_EQ(found.context_text_of(found.findings[0]), line2);
}

TEST(ReviewFindings, TextKeepsTabsAndTheWholeLine) {
  // The blanks push SEQUENCE past column 72, so the stored text is wider than the part that is
  // searched for literals. The tab must come back as a tab, not as spaces.
  const std::string line2 = "\tMOVE 1 TO X." + std::string(60, ' ') + "SEQUENCE";
  const file_findings found = lex_text(header + line2);
  ASSERT_EQ(found.findings.size(), 1u);
  EXPECT_EQ(found.text_of(found.findings[0]), line2);
}

TEST(ReviewFindings, SnippetAndContent) {
  // snippet is the literal as written on its first line, with prefix and quotes. content is the
  // value without them, joined over all its lines. For a number on one line the two are equal.
  struct snippet_case {
    const char* title;
    std::string line;  // line 2 onwards
    std::string snippet;
    std::string content;
  };
  const std::string long_part = std::string(56, 'A');  // columns 17-72
  // In the continued case the opening quote is in column 16 and the doubled quote ends in column
  // 19, so 53 fill spaces reach to column 72, and the content is A" plus those spaces plus B"C.
  // The unclosed literal is not continued and gets no fill: it keeps just its two written blanks.
  const std::vector<snippet_case> cases = {
      {"a number", "       MOVE -1.5 TO X.", "-1.5", "-1.5"},
      {"doubled quotes undone in the content", "       DISPLAY 'it''s'.", "'it''s'", "it's"},
      {"a prefix is left out of the content", "       DISPLAY nx\"4142\".", "nx\"4142\"", "4142"},
      {"a continued literal: its first line's part, fill spaces included in the content",
       "       DISPLAY \"A\"\"\n      -    \"B\"\"C\".", "\"A\"\"",
       "A\"" + std::string(53, ' ') + "B\"C"},
      {"the first part ends at column 72",
       "       DISPLAY \"" + long_part + "ZZ\n      -    \"B\".", "\"" + long_part,
       long_part + "B"},
      {"an unclosed literal", "       DISPLAY 'AB  ", "'AB  ", "AB  "},
  };
  for (const snippet_case& c : cases) {
    SCOPED_TRACE(c.title);
    const file_findings found = lex_text(header + c.line);
    ASSERT_EQ(found.findings.size(), 1u);
    EXPECT_EQ(found.findings[0].snippet(), c.snippet);
    EXPECT_EQ(found.findings[0].content(), c.content);
  }
}

TEST(ReviewFindings, AWordDecidedOnALaterLineKeepsItsOwnLine) {
  const std::string line2 = "       PERFORM 10";
  file_findings found = lex_text(header + line2 + "\n      * note\n           TIMES. MOVE 2 TO X.");
  ASSERT_EQ(found.findings.size(), 2u);
  EXPECT_EQ(found.texts.size(), 2u);
  EXPECT_EQ(found.text_of(found.findings[0]), line2);
  EXPECT_EQ(found.findings[0].line, 2u);

  // The 1 is known at once, the 10 only when TIMES is read on the next line. Both must still share
  // one stored text, and the line with TIMES adds none.
  const std::string shared = "       MOVE 1 TO X PERFORM 10";
  found = lex_text(header + shared + "\n           TIMES.");
  ASSERT_EQ(found.findings.size(), 2u);
  EXPECT_EQ(texts_of(found), std::vector<std::string>{shared});
  EXPECT_EQ(found.findings[1].text_index, 0u);

  // A procedure name keeps no text.
  found = lex_text(header + "       PERFORM 100\n           THRU 200.");
  EXPECT_TRUE(found.findings.empty());
  EXPECT_TRUE(found.texts.empty());
}

TEST(ReviewFindings, AJoinedNumberKeepsItsFirstLineAndItsLinesAsContext) {
  const std::string first = "       MOVE 12";
  const std::string last = "      -    34 TO X.";
  file_findings found = lex_text(header + first + "\n      * note\n" + last);
  ASSERT_EQ(found.findings.size(), 1u);
  const finding& f = found.findings[0];
  // 12 and 34 join across the comment line. The value and the content hold the whole number, while
  // the snippet stops at the end of the first line.
  EXPECT_EQ(f.value, "1234");
  EXPECT_EQ(f.content(), "1234");
  EXPECT_EQ(f.snippet(), "12");
  EXPECT_EQ(found.text_of(f), first);
  // The context runs from the first line to the last without gaps, so the comment line is part of
  // it.
  EXPECT_EQ(found.context_text_of(f), first + "\n      * note\n" + last);

  // A joined word that is a procedure name keeps no text.
  found = lex_text(header + "       PERFORM 10\n      -    0.\n       GO TO 2\n      -    0.");
  EXPECT_TRUE(found.findings.empty());
  EXPECT_TRUE(found.texts.empty());

  // A joined number that waits for the token after it keeps its own lines.
  found = lex_text(header + "       PERFORM 1\n      -    0\n           TIMES.");
  ASSERT_EQ(found.findings.size(), 1u);
  EXPECT_EQ(found.findings[0].value, "10");
  EXPECT_EQ(found.text_of(found.findings[0]), "       PERFORM 1");
  EXPECT_EQ(found.context_text_of(found.findings[0]), "       PERFORM 1\n      -    0");
}

TEST(ReviewFindings, TwoWordsWaitingOnOneLineShareItsText) {
  // 100 waits for the token after it, and 200, the line's last word, for the next
  // line: both are decided there, and their line is stored once.
  const std::string line2 = "       100 200";
  const file_findings found = lex_text(header + line2 + "\n           MOVE 3 TO X.");
  ASSERT_EQ(found.findings.size(), 3u);
  // Three findings but two texts, as 100 and 200 refer to the same entry.
  EXPECT_EQ(texts_of(found), (std::vector<std::string>{line2, "           MOVE 3 TO X."}));
  EXPECT_EQ(found.findings[0].text_index, found.findings[1].text_index);
}

TEST(ReviewFindings, FingerprintRecipe) {
  // FNV-1a 64 of "src/PAY.cbl" 1F "number" 1F "statement" 1F "40" 1F
  // "MOVE " 1A " TO WS-HOURS." 1F "0", and so on, computed apart from this code: the
  // text area's blanks folded, every literal on the line masked by one 1Ah.
  const std::string text = header + "000200 MOVE 40 TO WS-HOURS.\n" +
                           "000300 MOVE   40\tTO  WS-HOURS.  " + std::string(40, ' ') +
                           "IDENTIFY\n" + "       DISPLAY \"ABC\" \"ABC\".";
  const file_findings found = lex_text(text, {}, "src/PAY.cbl");
  ASSERT_EQ(found.findings.size(), 4u);
  // Each pair differs only in the last byte hashed, the index "0" against "1".
  EXPECT_EQ(hex(found.findings[0].fingerprint), "c86353a20d606854");
  EXPECT_EQ(hex(found.findings[1].fingerprint), "c86354a20d606a07");
  EXPECT_EQ(hex(found.findings[2].fingerprint), "5d85b8ba7c36d520");
  EXPECT_EQ(hex(found.findings[3].fingerprint), "5d85b9ba7c36d6d3");
}

TEST(ReviewFindings, FingerprintsSurviveOtherLinesButNotAChangedLineOrPath) {
  const std::string body = "       MOVE 1 TO X.\n       MOVE 1 TO X.\n       MOVE 2 TO X.";
  const file_findings before = lex_text(header + body);
  // Adds a comment above the header, a literal before the old lines and a statement after them, so
  // that every old finding changes its line number and its place in the list.
  const file_findings moved = lex_text("      * inserted\n" + header + "       DISPLAY 'NEW'.\n" +
                                       body + "\n       MOVE 1 TO Y.");
  ASSERT_EQ(before.findings.size(), 3u);
  ASSERT_EQ(moved.findings.size(), 5u);
  // 'NEW' comes first in moved, so the old findings sit at 1 to 3. The 1 of the last line has
  // another masked text and does not count among the twins.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(before.findings[i].fingerprint, moved.findings[i + 1].fingerprint) << i;
  // The two equal lines differ by their occurrence index.
  EXPECT_NE(before.findings[0].fingerprint, before.findings[1].fingerprint);

  const file_findings changed = lex_text(header + "       MOVE 1 TO Z.");
  // The path is hashed as given: "./t.cbl" and "t.cbl" differ although they name the same file.
  const file_findings elsewhere = lex_text(header + body, {}, "./t.cbl");
  EXPECT_NE(changed.findings[0].fingerprint, before.findings[0].fingerprint);
  EXPECT_NE(elsewhere.findings[0].fingerprint, before.findings[0].fingerprint);
}

TEST(ReviewFindings, ALongLineWithManyEqualLiteralsIsStoredOnceAndCountsEach) {
  // In free format the line has no end at column 72, so all 20000 literals are read.
  std::string line = "MOVE";
  for (int i = 0; i < 20000; ++i) line += " 1";
  const file_findings found =
      lex_text("PROCEDURE DIVISION.\n" + line, {source_format::free, false});
  ASSERT_EQ(found.findings.size(), 20000u);
  EXPECT_EQ(texts_of(found), std::vector<std::string>{line});
  std::vector<std::uint64_t> fingerprints;
  for (const finding& f : found.findings) fingerprints.push_back(f.fingerprint);
  // The fingerprints differ only by their index, 0 to 19999. Sorting brings equal ones next to
  // each other, so one pass over neighbours finds any duplicate without comparing all pairs.
  std::sort(fingerprints.begin(), fingerprints.end());
  EXPECT_EQ(std::adjacent_find(fingerprints.begin(), fingerprints.end()), fingerprints.end());
}

// FNV-1a 64 byte by byte, written apart from the lexer's.
std::uint64_t plain_fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  // Going through unsigned char keeps high bytes from being sign-extended, where char is signed.
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  return hash;
}

TEST(ReviewFindings, ALongLineWithManyDistinctLiteralsHasTheRecipesFingerprints) {
  // More distinct literals than a text's hash keeps shortcuts for, each once.
  std::string line = "DISPLAY";
  std::string masked = "DISPLAY";
  for (int i = 0; i < 600; ++i) {
    // 100003 is prime, so the remainders are distinct for all 600 values of i: 13 gives 102947 and
    // leaves 2944. The two blanks and the tab each fold to one blank, which is why masked gains a
    // single blank before each mark.
    line += "  " + std::to_string(i * 7919 % 100003) + "\t'A" + std::to_string(i) + "'";
    masked += " \x1a \x1a";
  }
  // The two blanks at the end of the line are not in masked, as trailing blanks are dropped before
  // hashing.
  const file_findings found =
      lex_text("PROCEDURE DIVISION.\n" + line + "  ", {source_format::free, false}, "src/L.cbl");
  ASSERT_EQ(found.findings.size(), 1200u);
  for (const finding& f : found.findings) {
    // Every index is "0" because no value occurs twice. That "0" must stay a literal of its own:
    // written as "\x1f0", the digit would become part of the hex escape.
    const std::string fields = "src/L.cbl\x1f" + std::string(kind_name(f.kind)) +
                               "\x1fstatement\x1f" + f.value + "\x1f" + masked + "\x1f" + "0";
    // Ends the test at the first mismatch instead of reporting up to 1200 of them.
    ASSERT_EQ(f.fingerprint, plain_fnv1a(fields)) << f.value;
  }
}

TEST(ReviewFindings, WhetherAProcedurePartWasFound) {
  EXPECT_TRUE(lex_text(header).found_procedure_part);
  EXPECT_FALSE(lex_text("       DATA DIVISION.\n       01 X PIC 9 VALUE 1.").found_procedure_part);
  // The division header lacks its closing period here and does not count as found.
  EXPECT_FALSE(lex_text("       PROCEDURE DIVISION USING X").found_procedure_part);
  EXPECT_FALSE(lex_text("").found_procedure_part);
  // The second option makes a text without any PROCEDURE DIVISION count as a procedure part.
  EXPECT_TRUE(
      lex_text("       01 X PIC 9 VALUE 1.", {source_format::fixed, true}).found_procedure_part);
}

TEST(ReviewFindings, FindingsComeByLineThenColumn) {
  const file_findings found = lex_text(header +
                                       "       PERFORM 10\n           TIMES 'A' 2 \"B\n"
                                       "      -    \"C\" 3 GO 4 5 X 6.");
  ASSERT_EQ(found.findings.size(), 6u);
  for (std::size_t i = 1; i < found.findings.size(); ++i) {
    const finding& a = found.findings[i - 1];
    const finding& b = found.findings[i];
    // Strictly smaller, so two findings at one position would fail too. Comparing neighbours is
    // enough to prove the order of the whole list.
    EXPECT_TRUE(a.line < b.line || (a.line == b.line && a.column < b.column)) << i;
  }
}

TEST(ReviewFindings, AReusedLexerStartsEachFileAfresh) {
  // The first file leaves a literal open, a word undecided, an EXEC, a group and
  // debugging mode behind; none of it may reach the second.
  const std::string first =
      "       WITH DEBUGGING MODE.\n       >>SOURCE FREE\nPROCEDURE DIVISION.\n"
      "EXEC SQL MOVE TBL( PERFORM 10\n";
  const std::string second =
      header + "      D    MOVE 1 TO X.\n       MOVE 2 TO X.\n       DISPLAY \"AB";
  const source_lines first_lines(first);
  const source_lines second_lines(second);
  lexer reused;
  // Filled by every finish in turn, so each call has to replace what the file before left in it.
  file_findings out;
  // The second round starts the first file after the second one, which itself ends inside an open
  // literal, so leftovers are tried in both directions.
  for (int round = 0; round < 2; ++round) {
    reused.start("a.cbl", {});
    for (const source_line& line : first_lines.lines()) reused.read(line);
    reused.finish(out);
    reused.start("b.cbl", {});
    for (const source_line& line : second_lines.lines()) reused.read(line);
    reused.finish(out);
    // The path has to be "b.cbl" here as well, since it goes into the fingerprints compared below.
    const file_findings fresh = lex_lines("b.cbl", second_lines.lines(), {});
    ASSERT_EQ(out.findings.size(), fresh.findings.size());
    for (std::size_t i = 0; i < fresh.findings.size(); ++i) {
      EXPECT_EQ(render(out.findings[i]), render(fresh.findings[i]));
      EXPECT_EQ(out.findings[i].fingerprint, fresh.findings[i].fingerprint);
    }
    EXPECT_EQ(texts_of(out), texts_of(fresh));
    EXPECT_EQ(out.found_procedure_part, fresh.found_procedure_part);
  }
}

}  // namespace
}  // namespace litscan::review::testing
