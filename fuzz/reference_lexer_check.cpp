// Checks the reference lexer on its own, on hand-worked cases, before it is trusted to
// judge the tool's lexer. Prints each failing case and exits 1 when any fails.

#include <cstdio>
#include <string>
#include <vector>

#include "input_lines.h"
#include "reference_lexer.h"

namespace {

using reference::format;

// Every case is lexed under this one path. It goes into the fingerprints, so changing it means
// working out the wanted values in check_fingerprints again.
constexpr const char* path = "src/A.cbl";
// Expected columns count these six blanks too. In " MOVE 1 TO X." the leading space is column 7,
// MOVE takes 8 to 11 and the 1 is at 13, which is why so many cases expect 1:13.
constexpr const char* six = "      ";  // a sequence area: the first byte given is column 7

// A card-image line: sequence number, then `area` from column 7 padded to column 72,
// then `tail` from column 73.
std::string card(const std::string& area, const std::string& tail = "") {
  // The sequence number is six bytes long, so area[0] lands in column 7, the indicator column.
  std::string line = "000100" + area;
  // The resize cuts as well as pads: an area over 66 bytes loses its end without a word. It also
  // counts bytes, so an area with multi-byte characters would not end at card column 72; such
  // cases spell out their lines instead of using card.
  line.resize(72, ' ');
  return line + tail + "\n";
}

// One input and all that is wanted of it. The members are filled by position in braces, so a new
// one belongs at the end, with a default, or every case has to change.
struct lex_case {
  const char* name;
  // Only the format of the first line; a source format directive in the text can switch it for the
  // lines that follow.
  format start;
  // When true, literals are reported without any PROCEDURE DIVISION header, so a case on literal
  // rules can stay a line or two long. When false, only text after a complete header counts.
  bool whole_file;
  // Put in front of each line of source. It is six blanks where the case starts at column 7, and
  // empty where the case gives its own columns 1 to 6 or is in free format.
  const char* sequence;
  std::string source;
  // Compared whole and in order, so a missing, extra or misplaced literal fails the case. An empty
  // list means that no literal may be reported.
  std::vector<std::string> expected;  // line:column-end_line:end_column kind context value
  // Reading the whole file counts as found, even for empty input. Only the cases that lack a
  // usable header set this to false; there the literal list is empty too, and this flag shows that
  // the header itself was not taken.
  bool found = true;
  // Turns the mode on from the first line. Without it the DECIMAL-POINT IS COMMA clause does so,
  // from the line after the clause. A case that sets this must also write out found, which comes
  // before it.
  bool decimal_comma = false;
};

// A finding as the cases write it; a string's content follows in brackets.
std::string compact(const reference::literal& l) {
  // Four %u values of at most ten digits and four separators make 44 characters, 45 with the
  // terminator, so 64 bytes leave room.
  char head[64];
  std::snprintf(head, sizeof head, "%u:%u-%u:%u ", l.start.line, l.start.column, l.end.line,
                l.end.column);
  std::string out = head;
  // The names come back as string_view, which has no operator+ with a character literal, hence the
  // conversions to std::string.
  out += std::string(reference::kind_name(l.is_string)) + " " +
         std::string(reference::context_name(l.context)) + " " + l.value;
  // A string's value keeps its prefix and quotes, so it differs from the content and the brackets
  // appear: 'IT''S' [IT'S]. A number has to have equal value and content; if they ever differed,
  // unexpected brackets would fail the case.
  if (l.content != l.value) out += " [" + l.content + "]";
  return out;
}

reference::result lex(const lex_case& c) {
  // The line store lives only for this call. That is enough, because the result holds its own
  // std::string copies and no views into the lines.
  fuzzing::input_lines lines;
  lines.assign(c.source, c.sequence);
  // The options are filled by position. The last two are both bool, so swapping them would compile
  // and quietly test the wrong mode.
  return reference::lex(path, lines.lines(), {c.start, c.whole_file, c.decimal_comma});
}

// Builds the table anew on each call and hands it over by value. The sources are lexed separately,
// so no case depends on another or on their order.
std::vector<lex_case> cases() {
  // The blanks that a fixed-format string gains when it runs on to the next line. In " DISPLAY
  // \"ABC" after six blanks, the quote is at column 16 and the C at 19, so columns 20 to 72 are
  // fill: 53 of them.
  const std::string fill(53, ' ');
  // With the opening quote at column 16 these take columns 17 to 43 and ABC takes 44 to 46, so the
  // string ends at 1:46. Counting bytes would put the A at 71 and push the C past column 72, so
  // the length of 27 tells the two ways of counting apart.
  std::string e27;  // 27 two-byte characters of one card column each
  // These cover card columns 17 to 70, so A and B fill 71 and 72 and the C falls outside the text
  // area. Reported columns count one per character, which puts the B at 17 + 27 + 1 = 45, hence
  // 1:45 and a value that ends in AB.
  std::string w27;  // 27 wide characters of two card columns each
  // Both strings grow in the same loop through the comma operator, so they have equal character
  // counts and differ only in width and bytes.
  for (int i = 0; i < 27; ++i) e27 += "\xc3\xa9", w27 += "\xe6\x97\xa5";
  // Positions can be checked by counting. In the case that reaches column 72, ten characters up to
  // the quote and 56 letters fill columns 7 to 72, so no fill is added and ZZZZ in 73 to 76 is
  // dropped. The next line has its hyphen in column 7, the quote at 12, B at 13 and the closing
  // quote at 14, which gives 1:16-2:14. In C++ source, a hex escape followed by a hex digit would
  // swallow it, so keep such bytes apart from letters A to F.
  return {
      {"a TAB before the text",
       format::fixed,
       true,
       "",
       "\tMOVE 1 TO X.\n",
       {"1:7-1:7 number statement 1"}},
      {"header, then a data item before it is not reported",
       format::fixed,
       false,
       six,
       " IDENTIFICATION DIVISION.\n DATA DIVISION.\n 01 X PIC 9(4) VALUE 12.\n"
       " procedure division using x.\n     MOVE 5 TO X.\n",
       {"5:17-5:17 number statement 5"}},
      {"header over lines, comment and directive between, literals in it",
       format::fixed,
       false,
       six,
       " PROCEDURE\n*comment\n >>DISPLAY X\n , DIVISION USING \"A\" 1.\n MOVE 2 TO X.\n",
       {"5:13-5:13 number statement 2"}},
      {"header without its period",
       format::fixed,
       false,
       six,
       " PROCEDURE DIVISION\n MOVE 1 TO X\n",
       {},
       false},
      {"header words in a literal and a comment",
       format::fixed,
       false,
       six,
       " DISPLAY \"PROCEDURE DIVISION.\" *> PROCEDURE DIVISION.\n MOVE 1 TO X.\n",
       {},
       false},
      {"ends of procedure parts, a header right after",
       format::fixed,
       false,
       six,
       " PROCEDURE DIVISION.\n MOVE 1 TO X.\n END PROGRAM A.\n MOVE 2 TO X.\n"
       " PROCEDURE DIVISION. MOVE 3 TO X.\n ID DIVISION.\n MOVE 4 TO X.\n"
       " procedure division. identification division. MOVE 5 TO X.\n",
       {"2:13-2:13 number statement 1", "5:33-5:33 number statement 3"}},
      {"whole file ignores headers and ends",
       format::fixed,
       true,
       six,
       " MOVE 1 TO X.\n END PROGRAM A.\n MOVE 2 TO X.\n PROCEDURE DIVISION USING \"A\".\n",
       {"1:13-1:13 number statement 1", "3:13-3:13 number statement 2",
        "4:33-4:35 string statement \"A\" [A]"}},
      {"an empty file read whole", format::fixed, true, six, "", {}, true},
      {"card areas: sequence, comment indicators, columns 73 on",
       format::fixed,
       true,
       "",
       card(" MOVE 1 TO X.", "2") + card("*MOVE 3.") + card("/MOVE 4.") +
           card(" " + std::string(63, ' ') + "12", "34"),
       {"1:13-1:13 number statement 1", "4:71-4:72 number statement 12"}},
      {"TABs around column 7, short lines",
       format::fixed,
       true,
       "",
       "12345\tMOVE 2.\n123456\t*X 3.\nABC\n",
       {"1:12-1:12 number statement 2", "2:11-2:11 number statement 3"}},
      {"debugging lines before and after DEBUGGING MODE",
       format::fixed,
       true,
       six,
       " MOVE 1 TO X.\nD    MOVE 2 TO X.\n SOURCE-COMPUTER. X WITH DEBUGGING MODE.\n"
       "d    MOVE 3 TO X.\n",
       {"1:13-1:13 number statement 1", "4:17-4:17 number statement 3"}},
      {"DEBUGGING MODE inside a literal does not count",
       format::fixed,
       true,
       six,
       " DISPLAY \"DEBUGGING MODE\".\nD    MOVE 2 TO X.\n",
       {"1:16-1:31 string statement \"DEBUGGING MODE\" [DEBUGGING MODE]"}},
      {"comments after *>, a line of only a comment",
       format::fixed,
       true,
       six,
       " MOVE 1 TO X. *> MOVE 2\n *> only a comment\n",
       {"1:13-1:13 number statement 1"}},
      {"free format comment lines and tails",
       format::free,
       true,
       "",
       "  *> 5\nMOVE 6 TO X *> 7\n",
       {"2:6-2:6 number statement 6"}},
      {"source format directives",
       format::fixed,
       true,
       "",
       "       >>SOURCE FORMAT IS FREE\nMOVE 1 TO X.\n   >>source fixed\n"
       "       MOVE 2 TO X.\n      >>SOURCE FREE\n  MOVE 3 TO X.\n>>SOURCE FREE X\n"
       "MOVE 4.\n$SET 5\n",
       {"2:6-2:6 number statement 1", "4:13-4:13 number statement 2", "6:8-6:8 number statement 3",
        "8:6-8:6 number statement 4", "9:6-9:6 number statement 5"}},
      {"a directive switch that leaves words after it changes nothing",
       format::fixed,
       true,
       "",
       "       >>SOURCE FORMAT FREE FIXED\nMOVE 1 TO X.\n",
       {}},
      {"string prefixes and doubled quotes",
       format::free,
       true,
       "",
       "DISPLAY x\"41\" NX'4142' 'IT''S' \"A\"\"B\" AX\"1\" z\"0\"\n",
       {"1:9-1:13 string statement x\"41\" [41]", "1:15-1:22 string statement NX'4142' [4142]",
        "1:24-1:30 string statement 'IT''S' [IT'S]", "1:32-1:37 string statement \"A\"\"B\" [A\"B]",
        "1:41-1:43 string statement \"1\" [1]", "1:45-1:48 string statement z\"0\" [0]"}},
      {"a string not closed in free format",
       format::free,
       true,
       "",
       "DISPLAY \"AB  \n",
       {"1:9-1:13 string statement \"AB   [AB  ]"}},
      {"a continued string with fill spaces, passing comment and blank lines",
       format::fixed,
       true,
       six,
       " DISPLAY \"ABC\n*comment\n\n-    \"DEF\" 5.\n",
       {"1:16-4:16 string statement \"ABC" + fill + "DEF\" [ABC" + fill + "DEF]",
        "4:18-4:18 number statement 5"}},
      {"a continued string that ends on a fill space",
       format::fixed,
       true,
       six,
       " DISPLAY \"ABC\n-    \"\n MOVE 1 TO X.\n",
       {"1:16-1:72 string statement \"ABC" + fill + " [ABC" + fill + "]",
        "3:13-3:13 number statement 1"}},
      {"a continuation line with the other quote continues nothing",
       format::fixed,
       true,
       six,
       " DISPLAY 'ABC\n-    \"DEF\" 7\n",
       {"1:16-1:19 string statement 'ABC [ABC]", "2:12-2:16 string statement \"DEF\" [DEF]",
        "2:18-2:18 number statement 7"}},
      {"a string that reaches column 72 of a long line",
       format::fixed,
       true,
       "",
       card(" DISPLAY \"" + std::string(56, 'A'), "ZZZZ") + "      -    \"B\"\n",
       {"1:16-2:14 string statement \"" + std::string(56, 'A') + "B\" [" + std::string(56, 'A') +
        "B]"}},
      {"a two-byte character takes one card column: the * after it is the indicator",
       format::fixed,
       true,
       "",
       "00001\xc3\xa9*MOVE 1.\n",
       {}},
      {"a wide character takes two card columns: it covers column 7",
       format::fixed,
       true,
       "",
       "00010\xe6\x97\xa5*MOVE 1.\n",
       {"1:13-1:13 number statement 1"}},
      {"a two-byte character in column 7 is all indicator",
       format::fixed,
       true,
       "",
       "      \xc3\xa9-1\n",
       {"1:8-1:9 number statement -1"}},
      {"card column 72 counted by characters: accented letters take one each",
       format::fixed,
       true,
       "",
       "000100 DISPLAY \"" + e27 + "ABC\n",
       {"1:16-1:46 string statement \"" + e27 + "ABC [" + e27 + "ABC]"}},
      {"card column 72 counted by characters: wide ones take two, reported columns one",
       format::fixed,
       true,
       "",
       "000100 DISPLAY \"" + w27 + "ABC\n",
       {"1:16-1:45 string statement \"" + w27 + "AB [" + w27 + "AB]"}},
      {"decimal comma: the clause, then a comma between two digits in the word",
       format::fixed,
       true,
       six,
       " DECIMAL-POINT IS COMMA.\n MOVE 1,25 1, 25 1,2,3 A1,5 TO X.\n",
       {"2:13-2:16 number statement 1,25", "2:18-2:18 number statement 1",
        "2:21-2:22 number statement 25"}},
      {"decimal comma: from the line after the clause, which may span lines",
       format::fixed,
       true,
       six,
       " MOVE 1,5 DECIMAL-POINT\n*c\n , COMMA 2,5.\n MOVE 3,5.\n",
       {"1:13-1:13 number statement 1", "1:15-1:15 number statement 5",
        "3:16-3:16 number statement 2", "3:18-3:18 number statement 5",
        "4:13-4:15 number statement 3,5"}},
      {"decimal comma from the first line by option",
       format::free,
       true,
       "",
       "MOVE 1,5E+3 TO X(2,3).\n",
       {"1:6-1:11 number statement 1,5E+3", "1:18-1:20 number subscript 2,3"},
       true,
       true},
      {"a word continued over a continuation line: PROCEDURE -DIVISION is no header",
       format::fixed,
       false,
       six,
       " 77 PROCEDURE\n-    DIVISION PICTURE X.\n MOVE 1 TO X.\n",
       {},
       false},
      {"a number continued over lines, comment and blank lines between",
       format::fixed,
       true,
       six,
       " MOVE 12\n*c\n-\n-    34.5 TO X(7).\n",
       {"1:13-4:15 number statement 1234.5", "4:22-4:22 number subscript 7"}},
      {"a continuation line that begins with a separator or a quote continues nothing",
       format::fixed,
       true,
       six,
       " MOVE 1\n-    , 2\n MOVE 3\n-    \"A\".\n",
       {"1:13-1:13 number statement 1", "2:14-2:14 number statement 2",
        "3:13-3:13 number statement 3", "4:12-4:14 string statement \"A\" [A]"}},
      {"the rest of a word is no first word; the joined word may be a header",
       format::fixed,
       true,
       six,
       " 1000\n-    0.\n MOVE 1\n-    0.\n",
       {"3:13-4:12 number statement 10"}},
      {"a prefix joined to a word is no prefix",
       format::fixed,
       true,
       six,
       " MOVE N\n-    X'41'.\n",
       {"2:13-2:16 string statement '41' [41]"}},
      {"DEBUGGING MODE at a line's end: the debugging line after it is code",
       format::fixed,
       true,
       six,
       " SOURCE-COMPUTER. X WITH DEBUGGING MODE\nD    MOVE 1 TO X.\n",
       {"2:17-2:17 number statement 1"}},
      {"an ISO-8859-1 line",
       format::free,
       true,
       "",
       "DISPLAY '\xe9' 2\n",
       {"1:9-1:11 string statement '\xc3\xa9' [\xc3\xa9]", "1:13-1:13 number statement 2"}},
      {"blanks: NBSP is a word character", format::free, true, "", "MOVE 1\xc2\xa0TO X\n", {}},
      {"words, periods and the numeric pattern",
       format::free,
       true,
       "",
       "ADD 5.. 3..4 A.B 1.5. .25 -1 +2 1.5E+3 1E5 1.E5 100-INIT W100 X-1\n",
       {"1:5-1:5 number statement 5", "1:18-1:20 number statement 1.5",
        "1:23-1:25 number statement .25", "1:27-1:28 number statement -1",
        "1:30-1:31 number statement +2", "1:33-1:38 number statement 1.5E+3"}},
      {"separators",
       format::free,
       true,
       "",
       "MOVE 1,2;3 TO X\nIF X>0\nCOMPUTE X=Y*2/3&\"A\"\n",
       {"1:6-1:6 number statement 1", "1:8-1:8 number statement 2", "1:10-1:10 number statement 3",
        "2:6-2:6 number statement 0", "3:13-3:13 number statement 2",
        "3:15-3:15 number statement 3", "3:17-3:19 string statement \"A\" [A]"}},
      {"procedure names",
       format::fixed,
       true,
       six,
       " 100.\n 100 SECTION.\n 100\n .\n     200.\n    300.\n PERFORM 100 THRU 200.\n"
       " PERFORM 10 TIMES.\n PERFORM 100 THROUGH 200 TIMES.\n EVALUATE X WHEN 1 THRU 9.\n"
       " GO TO 10, 20 DEPENDING ON 30.\n GO 40 50.\n ALTER 100 TO PROCEED TO 200.\n",
       {"5:12-5:14 number statement 200", "8:16-8:17 number statement 10",
        "9:28-9:30 number statement 200", "10:24-10:24 number statement 1",
        "10:31-10:31 number statement 9", "11:34-11:35 number statement 30",
        "13:14-13:16 number statement 100", "13:32-13:34 number statement 200"}},
      {"COPY and REPLACE are skipped in the procedure part",
       format::free,
       true,
       "",
       "MOVE COPY 12.\nCOPY X REPLACING ==A. 1== BY ==2==. MOVE 3 TO Y.\n"
       "REPLACE ==X== BY ==\"Y\"==. DISPLAY \"Z\".\n",
       {"2:42-2:42 number statement 3", "3:35-3:37 string statement \"Z\" [Z]"}},
      {"COPY is not skipped outside the procedure part",
       format::free,
       false,
       "",
       "COPY A\nPROCEDURE DIVISION.\nMOVE 1 TO X.\n",
       {"3:6-3:6 number statement 1"}},
      {"contexts",
       format::free,
       true,
       "",
       "MOVE TBL(1) TO X\nMOVE TBL (1) WS-DATE(1:8)\nTBL(1)(2:3)\nTBL (I) (1:2)\n"
       "FUNCTION MAX(A 2)\nIF (X = 1)\nCOMPUTE Y = (X + 1) * 2\nMOVE(1) 5(1)\n"
       "TBL(X (1))\nIF (TBL(1) = 2)\nTBL(1. 2)\n) (3)\nTBL\n(4)\nALL \"*\"\nX + (5) - (6)\n",
       {"1:10-1:10 number subscript 1",   "2:11-2:11 number subscript 1",
        "2:22-2:22 number subscript 1",   "2:24-2:24 number subscript 8",
        "3:5-3:5 number subscript 1",     "3:8-3:8 number subscript 2",
        "3:10-3:10 number subscript 3",   "4:10-4:10 number subscript 1",
        "4:12-4:12 number subscript 2",   "5:16-5:16 number statement 2",
        "6:9-6:9 number statement 1",     "7:18-7:18 number statement 1",
        "7:23-7:23 number statement 2",   "8:6-8:6 number statement 1",
        "8:9-8:9 number statement 5",     "8:11-8:11 number statement 1",
        "9:8-9:8 number subscript 1",     "10:9-10:9 number subscript 1",
        "10:14-10:14 number statement 2", "11:5-11:5 number subscript 1",
        "11:8-11:8 number statement 2",   "12:4-12:4 number statement 3",
        "14:2-14:2 number subscript 4",   "15:5-15:7 string statement \"*\" [*]",
        "16:6-16:6 number statement 5",   "16:12-16:12 number statement 6"}},
      {"EXEC blocks",
       format::free,
       true,
       "",
       "EXEC SQL SELECT A INTO :B FROM T WHERE C = 1 AND D(2) = 'X' END-EXEC\n"
       "PERFORM 100.\nEXEC SQL\n  COPY 5.\n100.\nEND-EXEC.\nMOVE 6 TO X.\n",
       {"1:44-1:44 number exec 1", "1:52-1:52 number exec 2", "1:57-1:59 string exec 'X' [X]",
        "4:8-4:8 number exec 5", "5:1-5:3 number exec 100", "7:6-7:6 number statement 6"}},
      {"an EXEC still open ends with its procedure part",
       format::free,
       false,
       "",
       "PROCEDURE DIVISION.\nEXEC SQL 1\nEND PROGRAM A.\nPROCEDURE DIVISION.\nMOVE 2 TO X.\n",
       {"2:10-2:10 number exec 1", "5:6-5:6 number statement 2"}},
  };
}

// Counts failed checks, not failed cases: one case can add two, for its literals and for its found
// flag. Only zero or not zero matters to main.
int failures = 0;

// Reports and goes on, so one run shows all the failing cases. It returns void, which lets a void
// check leave early with "return fail(...)".
void fail(const char* name, const std::string& why) {
  // The name and reason are passed as arguments and not as the format, so a percent sign in lexed
  // text prints as it is.
  std::printf("FAIL %s: %s\n", name, why.c_str());
  ++failures;
}

// Runs one row of the table. The literals and the found flag are judged separately, so a wrong
// flag is reported even when the literals match.
void check_case(const lex_case& c) {
  const reference::result r = lex(c);
  std::vector<std::string> got;
  // Kept in the order the lexer reports them, without sorting, so the comparison below also checks
  // that order.
  for (const reference::literal& l : r.literals) got.push_back(compact(l));
  if (got != c.expected) {
    // Starts with a line break so that both lists stand below the FAIL line, one literal to a
    // line, and can be compared by eye.
    std::string why = "\n  want:";
    for (const std::string& e : c.expected) why += "\n    " + e;
    why += "\n  got:";
    for (const std::string& g : got) why += "\n    " + g;
    fail(c.name, why);
  }
  // The only check that separates "no procedure part" from "a procedure part without literals",
  // since both give an empty list.
  if (r.found_procedure_part != c.found) fail(c.name, "found_procedure_part");
}

// The fields the compact form leaves out: snippet, text and context text.
void check_continued_fields() {
  // The name and expected list stay empty because this case does not pass through check_case. The
  // comment line between the two halves of the string is there to show up in the context text.
  const lex_case c{"", format::fixed, true, six, " DISPLAY \"ABC\n*comment\n-    \"DEF\" 5.\n", {}};
  const reference::result r = lex(c);
  // The indexes 0 and 1 below need exactly this size, so a wrong count ends the check here.
  if (r.literals.size() != 2) return fail("continued fields", "two literals");
  const reference::literal& s = r.literals[0];
  // The snippet stops at the end of what is written on the first line: neither the 53 fill spaces
  // nor the continued DEF belongs to it, though both are part of the value.
  if (s.snippet != "\"ABC") fail("continued fields", "snippet |" + s.snippet + "|");
  // The text keeps the six columns of the sequence area and is not padded out to column 72.
  if (s.text != "       DISPLAY \"ABC") fail("continued fields", "text |" + s.text + "|");
  if (s.context_text != "       DISPLAY \"ABC\n      *comment\n      -    \"DEF\" 5.")
    fail("continued fields", "context text |" + s.context_text + "|");
  const reference::literal& n = r.literals[1];
  if (n.text != n.context_text || n.snippet != "5") fail("continued fields", "the number");
}

// Fingerprints worked out by hand: the root path, kind, context, value, the masked
// text (the text area with each literal on the line replaced by one 0x1A, blanks run
// together) and the occurrence index of repeated fields.
void check_fingerprints() {
  const lex_case c{"",
                   format::free,
                   true,
                   "",
                   "  MOVE   1\tTO X.  \nMOVE 1 TO X.\nDISPLAY 'A' 1.\nMOVE 1 TO X.\n",
                   {}};
  // The literals come out as 1, 1, 'A', 1, 1. Numbers 0, 1 and 4 agree in every field but the
  // occurrence index, which is 0, 1 and 2 for them.
  const reference::result r = lex(c);
  // In the order of r.literals. The index is the last thing hashed, so the first, second and fifth
  // values lie close together: the second is the first plus the FNV prime 0x100000001b3, and the
  // fifth is the first minus twice that prime.
  const std::uint64_t want[] = {0x18cb651d22733042, 0x18cb661d227331f5, 0x79c22de74a25591a,
                                0x259abd862cb0a994, 0x18cb631d22732cdc};
  // The loop below reads five entries, so any other count has to stop here.
  if (r.literals.size() != 5) return fail("fingerprints", "five literals");
  for (std::size_t i = 0; i < 5; ++i)
    if (r.literals[i].fingerprint != want[i])
      fail("fingerprints",
           "literal " + std::to_string(i) + ": " + reference::render(r.literals[i]));
  // In fixed format only columns 8-72 count.
  const lex_case f{"", format::fixed, true, "", card(" MOVE 1 TO X.", "TAIL"), {}};
  // The card carries 000100 in front, blanks up to column 72 and TAIL from column 73. None of
  // these may reach the masked text, so the hash must equal that of the free-format line with the
  // same words.
  const reference::result fr = lex(f);
  // The size is tested first, so literals[0] is read only when it exists. The test below relies on
  // the same order.
  if (fr.literals.size() != 1 || fr.literals[0].fingerprint != want[0])
    fail("fingerprints", "fixed format text area");
  // A joined number: its part on each line is masked there.
  const lex_case j{"", format::fixed, true, six, " MOVE 12\n-    34 TO X(5).\n", {}};
  const reference::result jr = lex(j);
  if (jr.literals.size() != 2 || jr.literals[0].fingerprint != 0xd5e0d19172611dd8 ||
      jr.literals[1].fingerprint != 0xb339c41b8168deca)
    fail("fingerprints", "a joined number");
}

}  // namespace

int main() {
  // The table returned by cases lives until the loop ends, so the reference to each case stays
  // valid.
  for (const lex_case& c : cases()) check_case(c);
  check_continued_fields();
  check_fingerprints();
  // All checks have run by now, so the exit code covers the table, the continued fields and the
  // fingerprints together.
  if (failures != 0) return 1;
  std::printf("reference lexer: every case passed\n");
  return 0;
}
