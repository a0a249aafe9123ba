// The literal finder over small real programs: which header lines open the
// procedure part, and which lines in it get a literal record (the quote test, with
// and without option Q, and the numeric test over the line's entries).
#include <gtest/gtest.h>

#include <string>

#include "classic/scan/scan_run.h"
#include "support/classic_options.h"

namespace litscan::classic::testing {
namespace {

const std::string standard_header = "000500 PROCEDURE DIVISION.";
// The 1 standing as a word of its own is what gets this line reported once the procedure part is
// open; the digits in columns 1 to 6 play no part.
const std::string numeric_body = "000600     MOVE 1 TO A.";

struct literal_case {
  const char* title;
  std::string header;  // line 5
  std::string body;    // line 6, the line that is reported or not
  bool apostrophes;    // option Q set
  bool reported;
};

// A program whose data part holds literals of both kinds, then the header, the line
// under test and a line without a literal.
std::string program(const literal_case& c) {
  return "000100 IDENTIFICATION DIVISION.\n"
         "000200 DATA DIVISION.\n"
         "000300 01  W-A PIC X(3) VALUE \"ABC\".\n"
         "000400 01  W-B PIC 9 VALUE 1.\n" +
         c.header + "\n" + c.body + "\n" + "000700     STOP RUN.\n";
}

// In all rows but the last two, the body has a numeric literal, so whether it is reported tells
// whether the header line opened the procedure part. The split drops the first token of a line,
// which is why PROCEDURE starting in column 7 is not recognised. The second word has to be
// DIVISION, with or without one period attached; a comma may stand between the words because it
// delimits too.
std::vector<literal_case> header_cases() {
  return {
      {"period attached", standard_header, numeric_body, false, true},
      {"no period", "000500 PROCEDURE DIVISION", numeric_body, false, true},
      {"USING", "000500 PROCEDURE DIVISION USING LK-AREA.", numeric_body, false, true},
      {"period standing apart", "000500 PROCEDURE DIVISION .", numeric_body, false, true},
      {"more spaces between the words", "000500 PROCEDURE    DIVISION.", numeric_body, false, true},
      {"a comma delimits like a space", "000500 PROCEDURE,DIVISION.", numeric_body, false, true},
      {"DIVISION.X", "000500 PROCEDURE DIVISION.X", numeric_body, false, false},
      {"DIVISIONS", "000500 PROCEDURE DIVISIONS.", numeric_body, false, false},
      {"PROCEDURE in column 7", "000500PROCEDURE DIVISION.", numeric_body, false, false},
      {"lower case", "000500 procedure division.", numeric_body, false, false},
      {"mixed case", "000500 Procedure Division.", numeric_body, false, false},
      {"the words on two lines", "000500 PROCEDURE", "000600 DIVISION. MOVE 1 TO A.", false, false},
      {"a comment holding the header", "000500*PROCEDURE DIVISION.", numeric_body, false, false},
      {"the header with literals is not reported itself",
       "000500 PROCEDURE DIVISION USING \"X\" 1.", "000600     EXIT.", false, false},
  };
}

// Two tests decide a line. The quote test looks for the quote character anywhere in columns 7 to
// 72, so even a lone one counts. The numeric test looks only at how an entry begins: a digit, or a
// sign with a digit right behind it. So 100-INIT counts and W100 and .5 do not, while in "ADD - 1"
// it is the separate 1 that counts. An asterisk in column 7 rules the line out; a hyphen or a D
// there does not.
std::vector<literal_case> line_cases() {
  // Each "A " is one entry, starting in column 8. After 31 of them the 1 is entry 32, the last one
  // kept. After 32 it stands in column 72, still within the columns that are split, so it is the
  // size of the table that leaves it out.
  std::string entries_31, entries_32;
  for (int i = 0; i < 31; ++i) entries_31 += "A ";
  entries_32 = entries_31 + "A ";
  const auto h = standard_header;
  return {
      {"double quotes", h, "000600     DISPLAY \"END\".", false, true},
      {"apostrophes", h, "000600     DISPLAY 'END'.", false, false},
      {"apostrophes with Q", h, "000600     DISPLAY 'END'.", true, true},
      {"double quotes with Q", h, "000600     DISPLAY \"END\".", true, true},
      {"a lone double quote", h, "000600     \"", false, true},
      {"a double quote in column 7", h, "000600\"    DISPLAY X.", false, true},
      {"an apostrophe in column 7 with Q", h, "000600'    DISPLAY X.", true, true},
      {"a double quote in column 72", h, column_line("000600     DISPLAY X.", 71) + "\"", false,
       true},
      {"a double quote in columns 73-80", h,
       column_line("000600     DISPLAY X.", 72) + "\"ABCDEF\"", false, false},
      {"an apostrophe in columns 73-80 with Q", h,
       column_line("000600     DISPLAY X.", 72) + "'ABCDEF'", true, false},
      {"a double quote in a comment line", h, "000600*    DISPLAY \"END\".", false, false},
      {"digits only in columns 1-6 and 73-80", h,
       column_line("123456     MOVE X TO Y.", 72) + "12345678", false, false},
      {"MOVE 100", h, "000600     MOVE 100 TO W-A.", false, true},
      {"MOVE W-B", h, "000600     MOVE W-B TO W-A.", false, false},
      {"ADD -1", h, "000600     ADD -1 TO W-A.", false, true},
      {"ADD +5", h, "000600     ADD +5 TO W-A.", false, true},
      {"ADD - 1", h, "000600     ADD - 1 TO W-A.", false, true},
      {"a sign alone", h, "000600     COMPUTE W-A = W-B + W-C - W-D.", false, false},
      {"MOVE 1.5", h, "000600     MOVE 1.5 TO W-A.", false, true},
      {"MOVE .5", h, "000600     MOVE .5 TO W-A.", false, false},
      {"MOVE ZERO", h, "000600     MOVE ZERO TO W-A.", false, false},
      {"TBL(1)", h, "000600     MOVE TBL(1) TO W-A.", false, true},
      {"TBL (1)", h, "000600     MOVE TBL (1) TO W-A.", false, true},
      {"IF (SQLCODE NOT EQUAL +100)", h, "000600     IF (SQLCODE NOT EQUAL +100)", false, true},
      {"IF TBL (1) EQUAL TO 3", h, "000600     IF TBL (1) EQUAL TO 3", false, true},
      {"MOVE A,1 TO B", h, "000600     MOVE A,1 TO B.", false, true},
      {"MOVE A, 1 TO B", h, "000600     MOVE A, 1 TO B.", false, true},
      {"an empty entry followed by no literal", h, "000600     MOVE A, B TO C (D).", false, false},
      {"PERFORM 100-INIT", h, "000600     PERFORM 100-INIT.", false, true},
      {"PERFORM W100", h, "000600     PERFORM W100.", false, false},
      {"a digit attached to a name in lower case", h, "000600     move 7 to w-a.", false, true},
      {"a literal as the dropped first token", h, "0006007    MOVE X TO Y.", false, false},
      {"continuation line", h, "000600-    1 TO Y.", false, true},
      {"debugging line", h, "000600D    DISPLAY \"X\".", false, true},
      {"a literal in entry 32", h, "000600 " + entries_31 + "1", false, true},
      {"a literal in token 34, beyond the table", h, "000600 " + entries_32 + "1", false, false},
      {"a second header line is not reported", h, "000600 PROCEDURE DIVISION USING \"X\" 1.", false,
       false},
      {"a line of punctuation", h, "000600     .", false, false},
  };
}

void check(const literal_case& c) {
  SCOPED_TRACE(c.title);
  options_guard options;
  // Option Q is written in both directions, so a case without apostrophes clears it and does not
  // rely on its default.
  active_options().set('Q', 0, c.apostrophes);
  // The expected text is the whole output of the scan, so each case also proves that the data
  // part, the header and the STOP RUN line gave no record. An empty string means that nothing at
  // all was reported.
  const std::string expected = c.reported ? literal_line("T.CBL", "00006", c.body) : "";
  EXPECT_EQ(scan_source("T.CBL", program(c)), expected);
}

TEST(LiteralFinder, HeaderLineVariants) {
  for (const literal_case& c : header_cases()) check(c);
}

TEST(LiteralFinder, LinesInTheProcedurePart) {
  for (const literal_case& c : line_cases()) check(c);
}

TEST(LiteralFinder, OneRecordPerLineHoweverManyLiterals) {
  const std::string line = "000600     MOVE 1 TO A(2) DISPLAY \"X\" 'Y' \"Z\" -3.";
  EXPECT_EQ(scan_source("T.CBL", standard_header + "\n" + line + "\n"),
            literal_line("T.CBL", "00002", line));
}

TEST(LiteralFinder, RecordKeepsTheWholeLineUpToColumn80) {
  // A 9-character name: the record's text ends at position 97 with column 80.
  const std::string line = column_line("000600     MOVE 1 TO A.", 72) + "IDENT080";
  // The prefix is 17 characters: the name (9), a space, the line number (5) and two spaces. With
  // the 80 columns of the line that makes 97, and CR LF adds the last 2.
  const std::string expected = "ABCDE.CBL 00002  " + line + "\r\n";
  EXPECT_EQ(expected.size(), 97u + 2u);
  EXPECT_EQ(scan_source("ABCDE.CBL", standard_header + "\n" + line + "\n"), expected);
}

// The same kinds of line that are reported in the procedure part, one numeric and one quoted, give
// no record when no header has opened it.
TEST(LiteralFinder, NothingWithoutAHeaderLine) {
  const std::string source =
      "000100 DATA DIVISION.\n"
      "000200     MOVE 1 TO A.\n"
      "000300     DISPLAY \"X\".\n";
  EXPECT_EQ(scan_source("T.CBL", source), "");
}

}  // namespace
}  // namespace litscan::classic::testing
