// The review lexer, rule by rule: each case is a short text (lines joined by "\n")
// and the findings it gives, as "LINE:COLUMN-END_LINE:END_COLUMN KIND CONTEXT VALUE".
// Fixed-format lines are written out in full: columns 1-6, the indicator, then the
// text area from column 8 (the eighth character of the string).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "review/lex/lexing.h"

namespace litscan::review::testing {
namespace {

// One row of a test table, filled by position, so the member order is part of each case below. The
// options come last because most rows leave them out and name only a title, a text and the
// findings.
struct lexer_case {
  // Only labels a failure; it plays no part in the comparison.
  const char* title;
  std::string text;
  // Listed in the order the lexer must give them. An empty list is a real expectation: the text
  // must yield no finding.
  std::vector<std::string> findings;
  // A row that omits this gets the defaults declared by lexer_options itself. The rows without
  // options rely on those defaults meaning fixed format, a search for the procedure part and no
  // decimal comma.
  lexer_options options = {};
};

// The false keeps the search for a procedure header on, so free-format cases still have to start
// with free_header before a literal is reported.
const lexer_options free_format{source_format::free, false};
const lexer_options whole_file{source_format::fixed, true};

// The header that begins a procedure part on line 1.
const std::string header = "       PROCEDURE DIVISION.\n";
const std::string free_header = "PROCEDURE DIVISION.\n";

// Serves two purposes: padding a line out to a chosen card column, and spelling the fill spaces
// expected inside a continued literal.
std::string spaces(std::size_t n) {
  // The round parentheses matter: with braces the compiler would prefer the constructor that takes
  // a list of characters.
  return std::string(n, ' ');
}

// Appends the whole text n times, so a multi-byte character stays intact. The loop tests n before
// lowering it, and n = 0 gives the empty string.
std::string repeat(const std::string& text, std::size_t n) {
  std::string out;
  while (n-- > 0) out += text;
  return out;
}
// Two bytes but one character, one card column and one reported column, so a lexer that counted
// bytes would give wrong positions.
const std::string e_acute = "\xc3\xa9";
// Twenty bytes in ten columns. It must stay below e_acute and repeat, since globals of one file
// are initialized in the order they are defined.
const std::string ten_e_acutes = repeat(e_acute, 10);
// A wide character: one reported column, two card columns.
const std::string wide = "\xe6\x97\xa5";
// Thirty bytes, twenty card columns and ten reported columns, so the three ways of counting give
// clearly different results.
const std::string ten_wides = repeat(wide, 10);

// Runs a table row by row. A mismatch does not stop the loop, because EXPECT_EQ records the
// failure and goes on, so one run shows each failing row of the table.
void check(const std::vector<lexer_case>& cases) {
  for (const lexer_case& c : cases) {
    // Adds the title to failures raised until the end of this pass of the loop; without it a
    // failure would not say which row it came from.
    SCOPED_TRACE(c.title);
    // Compares the complete lists, so a missing, extra or reordered finding fails just as a wrong
    // column or context does.
    EXPECT_EQ(rendered(c.text, c.options), c.findings);
  }
}

// Two column counts are at work. Card columns decide which part of a line is read: the indicator
// in 7, text from 8 to 72. Reported columns count characters and appear in the findings. They
// differ after a TAB or a wide character: a TAB in column 1 is one reported column, so in "\tMOVE
// 1" the 1 is reported at 7. The debugging cases also show that the words DEBUGGING MODE are
// noticed before the procedure part begins.
TEST(ReviewLexer, FixedFormatAreas) {
  // In the wide-character case the opening quote is in card column 16, the ten characters fill 17
  // to 36, the closing quote is in 37 and 34 spaces reach 71, so the 5 lands in 72 and is read. In
  // reported columns the quotes are at 16 and 27 and the 5 is at 62. One more space moves the 5 to
  // card column 73 and it disappears. The accented case does the same with single-width letters:
  // 43 spaces put its 5 in column 72, 44 put it in 73.
  check({
      {"the sequence area and the columns after 72 are ignored",
       header + "000200 MOVE 1 TO X." + spaces(53) + "99999999",
       {"2:13-2:13 number statement 1"}},
      {"* and / mark comment lines",
       header + "000200*    MOVE 1 TO X.\n000300/    MOVE 2 TO X.",
       {}},
      {"any other indicator marks a code line",
       header + "000200X    MOVE 1 TO X.",
       {"2:17-2:17 number statement 1"}},
      {"a line too short for an indicator", header + "000", {}},
      {"a TAB that covers column 7 makes a code line; it counts one reported column",
       header + "\tMOVE 1 TO X.",
       {"2:7-2:7 number statement 1"}},
      {"a TAB that starts in column 6 belongs to the sequence area",
       header + "00000\t*MOVE 1 TO X.",
       {"2:13-2:13 number statement 1"}},
      {"a UTF-8 character takes one card column: the * stands in column 7",
       header + "     \xc3\xa9*MOVE 1 TO X.",
       {}},
      {"a wide character takes two card columns, one reported column",
       header + "    " + wide + "*MOVE 1 TO X.\n     " + wide + " MOVE 2 TO X.",
       {"3:13-3:13 number statement 2"}},
      {"column 72 is found by card columns: here a 5 in card column 72, then in 73",
       header + "       DISPLAY '" + ten_wides + "'" + spaces(34) + "5\n" + "       DISPLAY '" +
           ten_wides + "'" + spaces(35) + "5",
       {"2:16-2:27 string statement '" + ten_wides + "'", "2:62-2:62 number statement 5",
        "3:16-3:27 string statement '" + ten_wides + "'"}},
      {"accented letters past column 60 take one card column each",
       header + "       DISPLAY '" + spaces(43) + ten_e_acutes + "' 5\n" + "       DISPLAY '" +
           spaces(44) + ten_e_acutes + "' 5",
       {"2:16-2:70 string statement '" + spaces(43) + ten_e_acutes + "'",
        "2:72-2:72 number statement 5",
        "3:16-3:71 string statement '" + spaces(44) + ten_e_acutes + "'"}},
      {"*> begins a comment, also right after a word",
       header + "       MOVE 1 TO X. *> 2\n       MOVE 3*>4",
       {"2:13-2:13 number statement 1", "3:13-3:13 number statement 3"}},
      {"a debugging line is a comment without DEBUGGING MODE",
       header + "      D    MOVE 1 TO X.",
       {}},
      {"after DEBUGGING MODE, debugging lines are code",
       "       SOURCE-COMPUTER. X WITH DEBUGGING MODE.\n" + header +
           "      D    MOVE 1 TO X.\n      d    MOVE 2 TO X.",
       {"3:17-3:17 number statement 1", "4:17-4:17 number statement 2"}},
      {"DEBUGGING MODE in a literal or a comment does not count",
       "       DISPLAY 'DEBUGGING MODE'. *> DEBUGGING MODE\n      *    WITH DEBUGGING MODE\n" +
           header + "      D    MOVE 1 TO X.",
       {}},
      {"debugging mode holds from the line after the words, which may be split by a comma",
       header + "      D    MOVE 1 TO X.\n       X DEBUGGING,\n       MODE. MOVE 3 TO Y.\n" +
           "      D    MOVE 2 TO X.",
       {"4:19-4:19 number statement 3", "5:17-5:17 number statement 2"}},
  });
}

// The options give only the starting format; a >>SOURCE line changes it for the lines after it,
// and the change can be undone by another. Outside comments, fixed text such as "MOVE 3 TO X."
// written from column 1 tells the formats apart: its number stands in column 6, inside the
// sequence area, so it is reported in free format and lost in fixed format.
TEST(ReviewLexer, FreeFormatAndDirectives) {
  check({
      {"the whole line is text",
       free_header + "MOVE 1 TO X.",
       {"2:6-2:6 number statement 1"},
       free_format},
      {"a line that begins with *> is a comment line",
       free_header + "   *> MOVE 1\n*MOVE 2",
       {"3:7-3:7 number statement 2"},
       free_format},
      {">>SOURCE switches the format from the next line",
       header + "       >>SOURCE FREE\nMOVE 1 TO X.\n>>SOURCE FORMAT IS FIXED\n" +
           "       MOVE 2 TO X.\nMOVE 3 TO X.",
       {"3:6-3:6 number statement 1", "5:13-5:13 number statement 2"}},
      {"directive words in any case, IS without FORMAT, >> in column 7, a TAB between",
       header + "      >>source is\tfree\nMOVE 1 TO X.",
       {"3:6-3:6 number statement 1"}},
      {"a directive with anything more, or without its blanks, switches nothing",
       header + "       >>SOURCE FREE X\n       >> SOURCE FREE\n       >>SOURCE FREE.\n" +
           "       >>SOURCEFREE\n       >>SOURCE FORMAT\n       MOVE 1 TO X.",
       {"7:13-7:13 number statement 1"}},
      {"a directive line is not examined; a $SET line is ordinary text",
       header + "       >>DEFINE X 1\n         >>IF X = 2\n       $SET 3",
       {"4:13-4:13 number statement 3"}},
      {"a comment line is never a directive line",
       header + "      *>>SOURCE FREE\nMOVE 1 TO X.",
       {}},
      {"in free format, >>SOURCE FIXED",
       free_header + "  >>SOURCE FIXED\nMOVE 1 TO X.\n       MOVE 2 TO X.",
       {"4:13-4:13 number statement 2"},
       free_format},
  });
}

// Outside a part the text is still split into tokens, since a header has to be found there, but
// literals are not reported. A header is PROCEDURE directly followed by DIVISION and then
// everything up to a separator period; reporting starts after that period. Comments, directives
// and commas between the two words do not count as tokens. Leaving a part also drops its open
// state, so an unfinished EXEC or COPY cannot affect the next part.
TEST(ReviewLexer, ProcedurePart) {
  // In the END PROGRAM case the part ends at the two words, so the 'A' after them is not reported,
  // nor is the 2 of the data text. The new header's period is in column 57 of the same line, and
  // the 3 at column 64 is reported again. With whole_file the 2 after USING is reported, because
  // the header is then just a run of words.
  check({
      {"literals before the header are not reported",
       "       DATA DIVISION.\n       01 X PIC 9 VALUE 1.\n" + header + "       MOVE 2 TO X.",
       {"4:13-4:13 number statement 2"}},
      {"a header in lower case, over lines, with a comment and a directive between",
       "       procedure\n      * note\n       >>DEFINE X\n       , division using X\n" +
           std::string("           returning Y 5 'A'.\n       MOVE 1 TO X."),
       {"6:13-6:13 number statement 1"}},
      {"the part begins right after the header's period",
       "       PROCEDURE DIVISION. MOVE 1 TO X.",
       {"1:33-1:33 number statement 1"}},
      {"a token between the two words makes no header",
       "       PROCEDURE X DIVISION.\n       MOVE 1 TO X.\n       PROCEDURE. DIVISION.\n" +
           std::string("       MOVE 2 TO X."),
       {}},
      {"a header without its period begins nothing",
       "       PROCEDURE DIVISION USING X\n       MOVE 1 TO X",
       {}},
      {"the words in a literal or a comment make no header",
       "       DISPLAY 'PROCEDURE DIVISION.' *> PROCEDURE DIVISION.\n       MOVE 1 TO X.",
       {}},
      {"IDENTIFICATION DIVISION ends the part and a later header begins another",
       header + "       MOVE 1 TO X.\n       IDENTIFICATION DIVISION.\n       01 X VALUE 2.\n" +
           header + "       MOVE 3 TO X.",
       {"2:13-2:13 number statement 1", "6:13-6:13 number statement 3"}},
      {"ID DIVISION ends it before those words",
       header + "       MOVE 1 TO X. ID DIVISION. MOVE 2 TO X.",
       {"2:13-2:13 number statement 1"}},
      {"END PROGRAM ends it at those words; the next header may follow at once",
       header + "       END PROGRAM 'A'. 01 X VALUE 2. PROCEDURE DIVISION. MOVE 3 TO X.",
       {"2:64-2:64 number statement 3"}},
      {"ID or END followed by anything else ends nothing",
       header + "       MOVE ID 1 TO X. END-PROGRAM 2 END 3.",
       {"2:16-2:16 number statement 1", "2:36-2:36 number statement 2",
        "2:42-2:42 number statement 3"}},
      {"an EXEC still open ends with its part",
       header + "       EXEC SQL SELECT 1\n       END PROGRAM X.\n" + header +
           "       MOVE 2 TO X.",
       {"2:24-2:24 number exec 1", "5:13-5:13 number statement 2"}},
      {"a COPY statement left open ends with its part",
       header + "       COPY X\n       END PROGRAM Y.\n" + header + "       MOVE 1 TO X.",
       {"5:13-5:13 number statement 1"}},
      {"a header inside a part starts a new part; its literals are not reported",
       header + "       PROCEDURE DIVISION USING 1.\n       MOVE 2 TO X.",
       {"3:13-3:13 number statement 2"}},
      {"with whole_file every line is procedure text and headers and ends are words",
       "       01 X PIC 9(4) VALUE 1.\n       PROCEDURE DIVISION USING 2.\n" +
           std::string("       END PROGRAM X. MOVE 3 TO X."),
       {"1:8-1:9 number statement 01", "1:17-1:17 number statement 9",
        "1:19-1:19 number statement 4", "1:28-1:28 number statement 1",
        "2:33-2:33 number statement 2", "3:28-3:28 number statement 3"},
       whole_file},
  });
}

// A value is the source text as written, with its prefix, quotes and doubled quotes, so on a
// single line its length agrees with the reported span: \"A\"\"B\" is six characters, columns 16
// to 21. A prefix counts only when it is the whole word touching the quote. In AX\"41\" the word
// is AX, so the string starts at the quote in column 18.
TEST(ReviewLexer, StringLiterals) {
  // For the column 72 cases the quote is in 16 and 56 letters fill 17 to 72, so the ZZ, or the
  // closing quote, falls outside the text area and the literal ends at 72. An unclosed literal
  // keeps trailing spaces that are really in a free-format line, here up to column 14; a
  // fixed-format one gains no spaces unless a later line continues it.
  check({
      {"both quotes, each holding the other",
       header + "       DISPLAY \"A'B\" 'C\"D'.",
       {"2:16-2:20 string statement \"A'B\"", "2:22-2:26 string statement 'C\"D'"}},
      {"doubled quotes stay doubled in the value",
       header + "       DISPLAY \"A\"\"B\" 'it''s' \"\"\"\".",
       {"2:16-2:21 string statement \"A\"\"B\"", "2:23-2:29 string statement 'it''s'",
        "2:31-2:34 string statement \"\"\"\""}},
      {"prefixes in any case, right before the quote",
       header + "       DISPLAY X\"41\" nx\"42\" BX'0' u\"\xc3\xa9\" Z\"A\" N\"B\" G\"C\" B\"1\".",
       {"2:16-2:20 string statement X\"41\"", "2:22-2:27 string statement nx\"42\"",
        "2:29-2:33 string statement BX'0'", "2:35-2:38 string statement u\"\xc3\xa9\"",
        "2:40-2:43 string statement Z\"A\"", "2:45-2:48 string statement N\"B\"",
        "2:50-2:53 string statement G\"C\"", "2:55-2:58 string statement B\"1\""}},
      {"a word that is no prefix, or stands apart, is a word before the literal",
       header + "       DISPLAY AX\"41\" X \"42\" -X\"43\".",
       {"2:18-2:21 string statement \"41\"", "2:25-2:28 string statement \"42\"",
        "2:32-2:35 string statement \"43\""}},
      {"words inside a literal are not tokens",
       header + "       DISPLAY \"MOVE 1 TO X. 2\" 3.",
       {"2:16-2:31 string statement \"MOVE 1 TO X. 2\"", "2:33-2:33 number statement 3"}},
      {"an empty literal", header + "       DISPLAY ''.", {"2:16-2:17 string statement ''"}},
      {"not closed in free format: it ends at the end of the line, spaces included",
       free_header + "DISPLAY 'ABC  \nMOVE 1 TO X.",
       {"2:9-2:14 string statement 'ABC  ", "3:6-3:6 number statement 1"},
       free_format},
      {"not closed in fixed format and not continued: no fill spaces",
       header + "       DISPLAY \"ABC\n       MOVE 1 TO X.",
       {"2:16-2:19 string statement \"ABC", "3:13-3:13 number statement 1"}},
      {"not closed: the text area ends at column 72",
       header + "       DISPLAY \"" + std::string(56, 'A') + "ZZ",
       {"2:16-2:72 string statement \"" + std::string(56, 'A')}},
      {"a quote after column 72 does not close it",
       header + "       DISPLAY \"" + std::string(56, 'A') + "\"",
       {"2:16-2:72 string statement \"" + std::string(56, 'A')}},
  });
}

// An open literal can't be finished when its line ends: the lexer has to see the next line that is
// not passed over. If that is a continuation line holding a quote of the same kind, the value gets
// spaces up to column 72 and goes on after that quote. Otherwise the literal ends where its own
// text ended, without the spaces.
TEST(ReviewLexer, ContinuedLiterals) {
  const std::string opened = header + "       DISPLAY \"ABC\n";  // "ABC up to column 19
  // With AB, then CD, then EF, the first line ends in column 18 and gets 54 spaces; the second
  // ends in column 14 and gets 58. After a TAB the same AB ends in card column 19, so 53 are
  // added. If the continuation holds only its quote, the literal ends on the last fill space,
  // 2:72, past the characters actually written on that line. Text before the continuing quote,
  // such as X 'Y', is not reported.
  check({
      {"continued: fill spaces from the end of the line to column 72",
       opened + "      -    \"DEF\".",
       {"2:16-3:16 string statement \"ABC" + spaces(53) + "DEF\""}},
      {"comment, debugging, directive and blank lines are passed over",
       opened + "      * note\n      D    X\n       >>DEFINE Y\n\n" + spaces(20) +
           "\n      -    \n      -    \"DEF\".",
       {"2:16-9:16 string statement \"ABC" + spaces(53) + "DEF\""}},
      {"a part that is not closed is continued again",
       header + "       DISPLAY \"AB\n      -    \"CD\n      -    \"EF\".",
       {"2:16-4:15 string statement \"AB" + spaces(54) + "CD" + spaces(58) + "EF\""}},
      {"the last fill space ends it when the continuation adds nothing",
       opened + "      -    \"\n       MOVE 1 TO X.",
       {"2:16-2:72 string statement \"ABC" + spaces(53), "4:13-4:13 number statement 1"}},
      {"a quote of the other kind continues nothing: the line is ordinary text",
       header + "       DISPLAY \"AB\n      -    'CD' 1.",
       {"2:16-2:18 string statement \"AB", "3:12-3:15 string statement 'CD'",
        "3:17-3:17 number statement 1"}},
      {"the part begins after the line's first quote of the literal's kind",
       header + "       DISPLAY \"AB\n      -    X 'Y' \"CD\" 5.",
       {"2:16-3:21 string statement \"AB" + spaces(54) + "CD\"", "3:23-3:23 number statement 5"}},
      {"a continuation line with no literal open is ordinary text",
       header + "      -    MOVE 1 TO X.",
       {"2:17-2:17 number statement 1"}},
      {"a line that begins with the rest of a literal has no first word",
       header + "       DISPLAY \"AB\n      -    \"CD\" 100.",
       {"2:16-3:15 string statement \"AB" + spaces(54) + "CD\"", "3:17-3:19 number statement 100"}},
      {"a part that reaches column 72 gets no fill spaces",
       header + "       DISPLAY \"" + std::string(56, 'A') + "ZZ\n      -    \"B\".",
       {"2:16-3:14 string statement \"" + std::string(56, 'A') + "B\""}},
      {"fill spaces are counted in card columns after a TAB",
       header + "\tDISPLAY \"AB\n      -    \"C\".\n\tDISPLAY \"AB\n      -    \"",
       {"2:10-3:14 string statement \"AB" + spaces(53) + "C\"",
        "4:10-4:65 string statement \"AB" + spaces(53)}},
      {"a *> line is a code line and ends the literal",
       header + "       DISPLAY \"AB\n       *> note\n      -    \"CD\".",
       {"2:16-2:18 string statement \"AB", "4:12-4:15 string statement \"CD\""}},
      {"a literal still open at the end of the file ends there",
       header + "       DISPLAY \"AB",
       {"2:16-2:18 string statement \"AB"}},
      {"in free format nothing is continued",
       free_header + "DISPLAY \"AB\n      -    \"CD\".",
       {"2:9-2:11 string statement \"AB", "3:12-3:15 string statement \"CD\""},
       free_format},
      {"a literal continued outside the part hides its words there too",
       "       01 X VALUE \"PROCEDURE\n      -    \" DIVISION.\".\n" + header +
           "       MOVE 1 TO X.",
       {"4:13-4:13 number statement 1"}},
  });
}

// A number is reported only when a whole word fits the numeric pattern, so where words are cut
// decides the results. Signs and inner periods stay in the word: X-1 and 3..4 are single words and
// give nothing, while a - standing alone leaves the 3 after it unsigned.
TEST(ReviewLexer, SeparatorsAndWords) {
  // An exponent needs a mantissa with a decimal point and a digit after it: 1.5E+3 and .5e-2 are
  // numbers, 1E5 and 1.E3 are not. In the case of the blanks, the no-break space and the form feed
  // keep their neighbours in one word, so only the 3 is left as a number.
  check({
      {"operators, parentheses and colons separate",
       header + "       IF X>0 AND Y(1:2)=3*4/5&6",
       {"2:13-2:13 number statement 0", "2:21-2:21 number subscript 1",
        "2:23-2:23 number subscript 2", "2:26-2:26 number statement 3",
        "2:28-2:28 number statement 4", "2:30-2:30 number statement 5",
        "2:32-2:32 number statement 6"}},
      {"commas and semicolons are blanks",
       header + "       MOVE 1,2;3 TO X.",
       {"2:13-2:13 number statement 1", "2:15-2:15 number statement 2",
        "2:17-2:17 number statement 3"}},
      {"+ and - belong to words",
       header + "       ADD -1 +2 - 3 X-1 TO Y.",
       {"2:12-2:13 number statement -1", "2:15-2:16 number statement +2",
        "2:20-2:20 number statement 3"}},
      {"a period between two characters belongs to the word",
       header + "       MOVE 1.5 TO A.B.\n       MOVE .25 TO X(1.).",
       {"2:13-2:15 number statement 1.5", "3:13-3:15 number statement .25",
        "3:22-3:22 number subscript 1"}},
      {"a run of periods separates only when it reaches a blank, a separator or the end",
       header + "       MOVE 5.. 3..4 6.\"A\".",
       {"2:13-2:13 number statement 5", "2:22-2:22 number statement 6",
        "2:24-2:26 string statement \"A\""}},
      {"only space and TAB are blanks",
       header + "       MOVE 1\xc2\xa0TO X\f2 3\tTO Y.",
       {"2:22-2:22 number statement 3"}},
      {"the numeric pattern",
       header + "       MOVE 1E5 1.5E+3 .5e-2 +1.0E3 1.E3 E5 100-INIT W100 +. 1.",
       {"2:17-2:22 number statement 1.5E+3", "2:24-2:28 number statement .5e-2",
        "2:30-2:35 number statement +1.0E3", "2:62-2:62 number statement 1"}},
  });
}

// The third member turns the decimal comma on from the first line, without a clause in the text.
const lexer_options decimal_comma{source_format::fixed, false, true};
const std::string comma_clause = "       SPECIAL-NAMES. DECIMAL-POINT IS COMMA.\n";

// The comma joins only between two digits; beside a blank, a letter or another comma it still
// separates. Joining comes before the numeric test, so 1,2,3 becomes one word that is no number
// and nothing is reported, rather than three numbers. The clause is recognized before the
// procedure part as well as inside it, and 1.5 with a point remains a number afterwards.
TEST(ReviewLexer, DecimalComma) {
  check({
      {"without the clause a comma separates numbers",
       header + "       MOVE 1,25 TO W-RATE.",
       {"2:13-2:13 number statement 1", "2:15-2:16 number statement 25"}},
      {"after the clause a comma between two digits belongs to the number",
       comma_clause + header + "       MOVE 1,25 TO W-RATE.",
       {"3:13-3:16 number statement 1,25"}},
      {"signs, a leading zero and an exponent take the comma in the place of the point",
       comma_clause + header + "       MOVE -3,5 +0,5 1,5E+3 1,5e-3 TO X.",
       {"3:13-3:16 number statement -3,5", "3:18-3:21 number statement +0,5",
        "3:23-3:28 number statement 1,5E+3", "3:30-3:35 number statement 1,5e-3"}},
      {"a comma not between two digits still separates",
       comma_clause + header + "       MOVE 1, 25 A,25 7,,8 9,X TO Y.",
       {"3:13-3:13 number statement 1", "3:16-3:17 number statement 25",
        "3:21-3:22 number statement 25", "3:24-3:24 number statement 7",
        "3:27-3:27 number statement 8", "3:29-3:29 number statement 9"}},
      {"more than one comma, or a comma and a point, is a word but no number",
       comma_clause + header + "       MOVE 1,2,3 1,2.5 1.5 TO X.",
       {"3:25-3:27 number statement 1.5"}},
      {"a comma of a name joins the name, which is no number",
       comma_clause + header + "       MOVE A1,25 TO X.",
       {}},
      {"DECIMAL-POINT COMMA without IS, across lines, commas and comment lines",
       "       DECIMAL-POINT,\n      * note\n           COMMA.\n" + header +
           "       MOVE 1,25 TO X.",
       {"5:13-5:16 number statement 1,25"}},
      {"the clause takes effect from the next line",
       header + "       MOVE 1,5 TO X. DECIMAL-POINT IS COMMA 2,5\n       MOVE 3,5 TO X.",
       {"2:13-2:13 number statement 1", "2:15-2:15 number statement 5",
        "2:46-2:46 number statement 2", "2:48-2:48 number statement 5",
        "3:13-3:15 number statement 3,5"}},
      {"words inside literals and comments do not count",
       "       DISPLAY 'DECIMAL-POINT IS COMMA'. *> DECIMAL-POINT IS COMMA\n" + header +
           "       MOVE 1,25 TO X.",
       {"3:13-3:13 number statement 1", "3:15-3:16 number statement 25"}},
      {"other words between do not make the clause",
       "       DECIMAL-POINT IS NOT COMMA.\n       DECIMAL-POINT X COMMA.\n" + header +
           "       MOVE 1,25 TO X.",
       {"4:13-4:13 number statement 1", "4:15-4:16 number statement 25"}},
      {"--decimal-point=comma puts a file in the mode from its first line",
       header + "       MOVE 1,25 TO X(2,3).",
       {"2:13-2:16 number statement 1,25", "2:23-2:25 number subscript 2,3"},
       decimal_comma},
      {"a decimal comma is part of a procedure name too",
       comma_clause + header + "       PERFORM 1,5 THRU 2,5.\n       GO TO 3,5.",
       {}},
  });
}

// A word that ends a line's text is held open, since a continuation line may add to it. Unlike a
// literal it gets no fill spaces: 12 and 34 become 1234. The rules for headers, clauses and
// numbers then apply to the joined word, whose span runs from its first piece to its last. A
// separator, literal or comment after the word closes it, and so does a continuation line that
// begins with a separator or a quote.
TEST(ReviewLexer, WordsContinuedOverLines) {
  check({
      {"PROCEDURE then -DIVISION is one word, not a header",
       "       77  PROCEDURE\n      -    DIVISION PICTURE X.\n       MOVE 1 TO X.\n" + header +
           "       MOVE 2 TO X.",
       {"5:13-5:13 number statement 2"}},
      {"a number joined over a continuation line spans its lines",
       header + "       MOVE 12\n      -    34 TO X.",
       {"2:13-3:13 number statement 1234"}},
      {"comment, blank and directive lines are passed over; a joined word goes on again",
       header + "       MOVE 1\n      * note\n\n      -\n      -    2\n      -    3.5 TO X.",
       {"2:13-7:14 number statement 123.5"}},
      {"a line that begins with a separator or a quote continues nothing",
       header +
           "       MOVE 1\n      -    , 2 TO X\n       MOVE 3\n      -    (4)\n       MOVE 5\n" +
           "      -    'A'.",
       {"2:13-2:13 number statement 1", "3:14-3:14 number statement 2",
        "4:13-4:13 number statement 3", "5:13-5:13 number statement 4",
        "6:13-6:13 number statement 5", "7:12-7:14 string statement 'A'"}},
      {"a line that ends with a separator, a literal or a comment is not continued",
       header + "       MOVE X(1)\n      -    2.\n       DISPLAY 'A'\n      -    3.\n" +
           "       MOVE 4 *> four\n      -    5.",
       {"2:15-2:15 number subscript 1", "3:12-3:12 number statement 2",
        "4:16-4:18 string statement 'A'", "5:12-5:12 number statement 3",
        "6:13-6:13 number statement 4", "7:12-7:12 number statement 5"}},
      {"only a continuation line continues a word, and only in fixed format",
       header + "       MOVE 12\n           34 TO X.",
       {"2:13-2:14 number statement 12", "3:12-3:13 number statement 34"}},
      {"free format has no continuation lines",
       free_header + "MOVE 12\n-    34 TO X.",
       {"2:6-2:7 number statement 12", "3:6-3:7 number statement 34"},
       free_format},
      {"the line of the rest of a word has no first word; the joined word may be a header",
       header + "       1000\n      -    0.\n       MOVE 1\n      -    0.",
       {"4:13-5:12 number statement 10"}},
      {"a prefix joined to a word is no prefix: the string begins at its quote",
       header + "       MOVE N\n      -    X'41' TO Y.",
       {"3:13-3:16 string statement '41'"}},
      {"a comma is no decimal comma at a line's start",
       comma_clause + header + "       MOVE 1\n      -    ,5 TO X.",
       {"3:13-3:13 number statement 1", "4:13-4:13 number statement 5"}},
      {"a decimal comma inside a joined number",
       comma_clause + header + "       MOVE 1\n      -    2,5 TO X.",
       {"3:13-4:14 number statement 12,5"}},
      {"a clause completed by a continued word takes effect from the next line",
       "       SPECIAL-NAMES. DECIMAL-POINT IS COM\n      -    MA. MOVE 1,5 TO X.\n" + header +
           "       MOVE 2,5 TO X.",
       {"4:13-4:15 number statement 2,5"}},
      {"DEBUGGING MODE ending a line puts the next debugging line in debugging mode",
       "       SOURCE-COMPUTER. X WITH DEBUGGING MODE\n      D    .\n" + header +
           "      D    MOVE 1 TO X.",
       {"4:17-4:17 number statement 1"}},
      {"DEBUGGING MO then -DE is the clause",
       "       SOURCE-COMPUTER. X WITH DEBUGGING MO\n      -    DE.\n" + header +
           "      D    MOVE 1 TO X.",
       {"4:17-4:17 number statement 1"}},
  });
}

// Skipping runs to the first separator period outside a literal and outside ==pseudo-text==, over
// as many lines as that takes. Numbers and strings on the way are not reported. Stopping at the
// period in ==A. 1== would wrongly bring out the 1. Inside EXEC the word COPY starts no skipping,
// so the 1 after it is reported there.
TEST(ReviewLexer, CopyAndReplace) {
  check({
      {"COPY is skipped to its period",
       header + "       COPY X.\n       MOVE 1 TO X.",
       {"3:13-3:13 number statement 1"}},
      {"wherever it stands",
       header + "       MOVE COPY 12.\n       MOVE 3 TO X.",
       {"3:13-3:13 number statement 3"}},
      {"pseudo-text holds periods, and the statement runs over lines",
       header + "       COPY X REPLACING ==A. 1== BY ==\"B\". 2==\n" +
           "           LEADING 'C' BY 'D'.\n       MOVE 3 TO X.",
       {"4:13-4:13 number statement 3"}},
      {"REPLACE",
       header + "       REPLACE ==1== BY ==2==. MOVE 3 TO X.",
       {"2:37-2:37 number statement 3"}},
      {"a period in a literal does not end it",
       header + "       COPY 'A. B'. MOVE 4 TO X.",
       {"2:26-2:26 number statement 4"}},
      {"COPY in EXEC is a word",
       header + "       EXEC SQL COPY 1 END-EXEC",
       {"2:22-2:22 number exec 1"}},
  });
}

// Numbers used as procedure names are left out of the findings. The decision often needs the next
// token: a number that opens a line is a header only before a period or SECTION, and a number
// after PERFORM is a name unless TIMES follows. That token may stand on a later line, past
// comments, and if the file ends first the number after PERFORM is taken as a name.
TEST(ReviewLexer, ProcedureNames) {
  // Ten spaces put 100 in column 11, still a header; eleven put 200 in column 12, so it is
  // reported. GO TO takes a list, so 10 and 20 are both names; DEPENDING or a literal ends the
  // list, and the 30 and the 60 are reported. THRU introduces a name only as part of a PERFORM,
  // which is why the 9 in WHEN 1 THRU 9 is a finding.
  check({
      {"paragraph and section headers",
       header + "       100.\n       200 .\n       300 SECTION.\n       400\n" +
           "           SECTION.\n       500 MOVE 6 TO X.",
       {"7:8-7:10 number statement 500", "7:17-7:17 number statement 6"}},
      {"in fixed format a header begins in columns 8 to 11",
       header + "          100.\n           200.",
       {"3:12-3:14 number statement 200"}},
      {"in free format the first word of any line",
       free_header + "   100.\n  200 MOVE 1 TO X.",
       {"3:3-3:5 number statement 200", "3:12-3:12 number statement 1"},
       free_format},
      {"PERFORM and THRU or THROUGH",
       header + "       PERFORM 100 THRU 200.\n       PERFORM 300 THROUGH 400 5 TIMES.\n" +
           "       PERFORM A THRU 600.\n       PERFORM 10 TIMES.\n       PERFORM\n" +
           "           700\n           THRU\n           800.",
       {"3:32-3:32 number statement 5", "5:16-5:17 number statement 10"}},
      {"TIMES may follow on the next line",
       header + "       PERFORM 10\n      * note\n" + "           TIMES.",
       {"2:16-2:17 number statement 10"}},
      {"a word after PERFORM at the end of the file is a name", header + "       PERFORM 100", {}},
      {"THRU counts nowhere else, and ALTER has no rule",
       header + "       EVALUATE X WHEN 1 THRU 9 ALTER 100 TO PROCEED TO 200.",
       {"2:24-2:24 number statement 1", "2:31-2:31 number statement 9",
        "2:39-2:41 number statement 100", "2:57-2:59 number statement 200"}},
      {"GO and GO TO",
       header + "       GO TO 10, 20 DEPENDING ON X 30.\n       GO 40.\n       GO TO 50 'A' 60.",
       {"2:36-2:37 number statement 30", "4:17-4:19 string statement 'A'",
        "4:21-4:22 number statement 60"}},
      {"no procedure names in EXEC",
       header + "       EXEC SQL PERFORM 100 END-EXEC.\n       EXEC SQL\n       200.\n" +
           "       END-EXEC.",
       {"2:25-2:27 number exec 100", "4:8-4:10 number exec 200"}},
  });
}

// The token before a ( decides its group: an ordinary word, or the ) of a subscript, opens a
// subscript; a listed word, a number, a literal, an operator or a function name opens a plain
// group. Groups nest, and closing one returns to the context around it, but nothing inside a
// subscript goes back to statement. Blanks, comments and line ends before the ( make no
// difference.
TEST(ReviewLexer, Contexts) {
  const auto line = [](const std::string& text) { return header + "       " + text; };
  // In FUNCTION MAX(TBL(2) 3) the 2 is a subscript, and its ) leads back to the argument list, so
  // the 3 is statement. In TBL(1. MOVE 2 the period drops the unclosed group; otherwise the 2
  // would be a subscript too. The same holds for a period inside EXEC, although EXEC itself opens
  // no groups: in TBL(EXEC SQL. END-EXEC 1) the 1 is statement.
  check({
      {"TBL(1)", line("MOVE TBL(1) TO X."), {"2:17-2:17 number subscript 1"}},
      {"TBL (1)", line("MOVE TBL (1) TO X."), {"2:18-2:18 number subscript 1"}},
      {"WS-DATE(1:8)",
       line("MOVE WS-DATE(1:8) TO X."),
       {"2:21-2:21 number subscript 1", "2:23-2:23 number subscript 8"}},
      {"TBL(1)(2:3)",
       line("MOVE TBL(1)(2:3) TO X."),
       {"2:17-2:17 number subscript 1", "2:20-2:20 number subscript 2",
        "2:22-2:22 number subscript 3"}},
      {"TBL (I) (1:2)",
       line("MOVE TBL (I) (1:2) TO X."),
       {"2:22-2:22 number subscript 1", "2:24-2:24 number subscript 2"}},
      {"a function's arguments",
       line("MOVE FUNCTION MAX(A 2) TO X."),
       {"2:28-2:28 number statement 2"}},
      {"IF (X = 1)", line("IF (X = 1)"), {"2:16-2:16 number statement 1"}},
      {"an expression",
       line("COMPUTE Y = (X + 1) * 2"),
       {"2:25-2:25 number statement 1", "2:30-2:30 number statement 2"}},
      {"after a + or - standing alone",
       line("COMPUTE X = Y + (1) - (2)"),
       {"2:25-2:25 number statement 1", "2:31-2:31 number statement 2"}},
      {"after a listed word or a number",
       line("MOVE(1) 5(1)"),
       {"2:13-2:13 number statement 1", "2:16-2:16 number statement 5",
        "2:18-2:18 number statement 1"}},
      {"after a literal",
       line("MOVE \"AB\"(1:1) TO X."),
       {"2:13-2:16 string statement \"AB\"", "2:18-2:18 number statement 1",
        "2:20-2:20 number statement 1"}},
      {"every group inside a subscript is part of it",
       line("MOVE TBL(I + (1)) FUNCTION MAX(TBL(2) 3) TO X."),
       {"2:22-2:22 number subscript 1", "2:43-2:43 number subscript 2",
        "2:46-2:46 number statement 3"}},
      {"after the ) of an expression, ( opens an expression",
       line("MOVE (X)(1) TO Y."),
       {"2:17-2:17 number statement 1"}},
      {"a function's arguments inside a subscript are part of it",
       line("MOVE TBL(FUNCTION MAX(1 2)) TO Y."),
       {"2:30-2:30 number subscript 1", "2:32-2:32 number subscript 2"}},
      {"a separator period closes every group",
       line("MOVE TBL(1. MOVE 2 TO X."),
       {"2:17-2:17 number subscript 1", "2:25-2:25 number statement 2"}},
      {"a ) with nothing open is ignored",
       line("MOVE X) (1) TO Y."),
       {"2:17-2:17 number statement 1"}},
      {"the word before ( may stand on an earlier line",
       line("MOVE TBL\n      * note\n           (1) TO X."),
       {"4:13-4:13 number subscript 1"}},
      {"in EXEC everything is exec, parentheses open no group",
       line("EXEC SQL SELECT 'A', 1 INTO :X(2) FROM T END-EXEC MOVE TBL(3) TO X."),
       {"2:24-2:26 string exec 'A'", "2:29-2:29 number exec 1", "2:39-2:39 number exec 2",
        "2:67-2:67 number subscript 3"}},
      {"END-EXEC is the token before a ( right after it",
       line("EXEC SQL X END-EXEC (1)"),
       {"2:29-2:29 number subscript 1"}},
      {"a separator period in EXEC closes every group",
       line("MOVE TBL(EXEC SQL. END-EXEC 1) TO Y."),
       {"2:36-2:36 number statement 1"}},
      {"figurative constants are not literals",
       line("MOVE ZERO TO X. MOVE ALL \"*\" TO Y. MOVE HIGH-VALUES TO Z."),
       {"2:33-2:35 string statement \"*\""}},
  });
}

}  // namespace
}  // namespace litscan::review::testing
