// Fingerprints literal/v2, as the lexer gives them: the fields of each finding are
// written out here by hand, masked text included, and hashed apart from the lexer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "review/lex/lexing.h"

namespace litscan::review::testing {
namespace {

const std::string header = "       PROCEDURE DIVISION.\n";

// FNV-1a 64 byte by byte, written apart from the lexer's.
std::uint64_t plain_fnv1a(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  // The cast keeps a byte of 80h or more from being sign-extended, which would flip the upper 56
  // bits of the hash. The product wraps modulo 2^64, as FNV-1a requires.
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  return hash;
}

// The fingerprint of the fields, joined by 1Fh; "@" in masked stands for the 1Ah that
// replaces a literal.
std::uint64_t recipe(const std::string& root_path, const std::string& kind,
                     const std::string& context, const std::string& value, std::string masked,
                     int index) {
  // masked is a copy, so it can be changed in place. A line with a real "@" could not be written
  // in this notation.
  for (char& c : masked) c = c == '@' ? '\x1a' : c;
  // The separator keeps neighbouring fields apart: without it, a value "1" before a text "2 X"
  // would hash like a value "12" before " X".
  const std::string sep = "\x1f";
  return plain_fnv1a(root_path + sep + kind + sep + context + sep + value + sep + masked + sep +
                     std::to_string(index));
}

// The fields of one finding apart from the path. value is the whole literal, even when it runs
// over several lines, while masked covers only the line where the literal starts. index counts
// from 0 among findings that agree in all the other fields.
struct expected_fingerprint {
  std::string kind;
  std::string context;
  std::string value;
  std::string masked;
  int index;
};

// One text and its findings in the order the lexer gives them. A case that names no options is
// lexed with the defaults.
struct fingerprint_case {
  const char* title;
  std::string text;
  std::vector<expected_fingerprint> findings;
  lexer_options options = {};
};

TEST(ReviewFingerprint, FieldsAndMaskedText) {
  // The runs of spaces follow from column 72, where the fixed-format text area ends. In the
  // continued literal, AB ends in column 22, so 50 fill spaces belong to the value. In the
  // sequence-area case the statement ends in column 23, and 49 spaces put SEQ99 at column 73.
  const fingerprint_case cases[] = {
      {"every literal of the line is masked, this one included",
       header + "           MOVE WS-DATE(3:2) TO X. *> note",
       {{"number", "subscript", "3", "MOVE WS-DATE(@:@) TO X. *> note", 0},
        {"number", "subscript", "2", "MOVE WS-DATE(@:@) TO X. *> note", 0}}},
      {"the context is a field: equal values and texts in two contexts are no twins",
       header + "           MOVE 1 TO X(1).",
       {{"number", "statement", "1", "MOVE @ TO X(@).", 0},
        {"number", "subscript", "1", "MOVE @ TO X(@).", 0}}},
      {"twins count from 0 in order of position",
       header + "           MOVE 1 TO X.\n           MOVE   1 TO\tX.",
       {{"number", "statement", "1", "MOVE @ TO X.", 0},
        {"number", "statement", "1", "MOVE @ TO X.", 1}}},
      {"procedure names and the literals of a skipped COPY are no literals found",
       header + "           MOVE 1 TO X GO TO 100. MOVE 2 COPY \"A\".",
       {{"number", "statement", "1", "MOVE @ TO X GO TO 100. MOVE @ COPY \"A\".", 0},
        {"number", "statement", "2", "MOVE @ TO X GO TO 100. MOVE @ COPY \"A\".", 0}}},
      {"a continued literal: each line masks its own part; fill spaces are on no line",
       header + "           DISPLAY 'AB\n      -    'CD' 5.",
       {{"string", "statement", "'AB" + std::string(50, ' ') + "CD'", "DISPLAY @", 0},
        {"number", "statement", "5", "@ @.", 0}}},
      {"a joined number: its part on each line is masked",
       header + "           MOVE 12\n      -    34 TO X(5).",
       {{"number", "statement", "1234", "MOVE @", 0},
        {"number", "subscript", "5", "@ TO X(@).", 0}}},
      {"the sequence area and the columns past 72 are not in the text area",
       "000100 PROCEDURE DIVISION.\n000200     MOVE 7 TO X." + std::string(49, ' ') + "SEQ99",
       {{"number", "statement", "7", "MOVE @ TO X.", 0}}},
      {"in free format the whole line is text",
       "PROCEDURE DIVISION.\n  MOVE 'A' TO X.  ",
       {{"string", "statement", "'A'", "MOVE @ TO X.", 0}},
       {source_format::free, false}},
  };
  for (const fingerprint_case& c : cases) {
    SCOPED_TRACE(c.title);
    const file_findings found = lex_text(c.text, c.options, "app/cbl/T.cbl");
    // Stops the test on a different count, as the loop reads both lists with the same index.
    ASSERT_EQ(found.findings.size(), c.findings.size());
    for (std::size_t i = 0; i < c.findings.size(); ++i) {
      const expected_fingerprint& e = c.findings[i];
      // Compared on its own as well, since a wrong value would otherwise show only as two unequal
      // hashes.
      EXPECT_EQ(found.findings[i].value, e.value);
      // The path is hashed too, so it has to be the one that was given to lex_text.
      EXPECT_EQ(found.findings[i].fingerprint,
                recipe("app/cbl/T.cbl", e.kind, e.context, e.value, e.masked, e.index))
          << i;
    }
  }
}

TEST(ReviewFingerprint, ChangingAnotherLiteralOnTheLineKeepsIt) {
  const file_findings before = lex_text(header + "           MOVE WS-DATE(3:2) TO X.");
  const file_findings after = lex_text(header + "           MOVE WS-DATE(3:4) TO X.");
  ASSERT_EQ(before.findings.size(), 2u);
  ASSERT_EQ(after.findings.size(), 2u);
  // Both texts mask to "MOVE WS-DATE(@:@) TO X.", so the 3 keeps all its fields. The second
  // literal goes from 2 to 4, and its value field changes with it.
  EXPECT_EQ(before.findings[0].fingerprint, after.findings[0].fingerprint);
  EXPECT_NE(before.findings[1].fingerprint, after.findings[1].fingerprint);
}

TEST(ReviewFingerprint, AWordDecidedOnALaterLineIsMaskedOnItsOwnLine) {
  // 10 waits for the token after it, on line 4, to be a number; line 2 is masked
  // with it, and so is line 4 with its own literal.
  const file_findings found =
      lex_text(header + "       PERFORM 10\n      * note\n           TIMES. MOVE 2 TO X.");
  ASSERT_EQ(found.findings.size(), 2u);
  // No path was given to lex_text, and the fingerprint then holds "t.cbl".
  EXPECT_EQ(found.findings[0].fingerprint,
            recipe("t.cbl", "number", "statement", "10", "PERFORM @", 0));
  EXPECT_EQ(found.findings[1].fingerprint,
            recipe("t.cbl", "number", "statement", "2", "TIMES. MOVE @ TO X.", 0));
}

}  // namespace
}  // namespace litscan::review::testing
