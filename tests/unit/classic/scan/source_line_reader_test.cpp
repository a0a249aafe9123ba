// The source line reader over real files: which lines are code (only "*" in column
// 7 marks a comment; spaces in columns 7 to 72 make a blank line), the numbers that
// count every line read, and the wrap of the five-digit number.
#include "classic/scan/source_line_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/classic_options.h"
#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::temp_dir;
namespace {

// A code line as the reader delivered it.
struct code_line {
  std::string number;
  std::string record;
  bool operator==(const code_line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const code_line& line) {
  return out << line.number << " [" << line.record << "]";
}

// The source file under test.
struct source_probe {
  fixed_field<200> path;
  source_record record;
  text_file file{path, record};
};

// Every code line of a file, read as the scan reads them; also checks that the
// reader, once at the end, returns without reading again.
std::vector<code_line> code_lines_of(const std::string& bytes, std::string* last_number = nullptr) {
  temp_dir dir;
  auto source = std::make_unique<source_probe>();
  source->path.assign(dir.write("S.CBL", bytes));
  source->file.open_input();
  EXPECT_EQ(source->file.status.view(), "00");
  source_line_reader reader(source->file, source->record);
  std::vector<code_line> lines;
  while (reader.next_code_line())
    lines.push_back({std::string(reader.line_number().view()), std::string(source->record.view())});
  EXPECT_EQ(source->file.status.view(), "10");
  const std::string number(reader.line_number().view());
  EXPECT_FALSE(reader.next_code_line());
  EXPECT_EQ(source->file.status.view(), "10") << "no read after the end (it would give 46)";
  EXPECT_EQ(reader.line_number().view(), number);
  if (last_number != nullptr) *last_number = number;
  source->file.close_file();
  return lines;
}

TEST(SourceLineReader, ClassesAndNumbers) {
  const std::string ident_only = column_line("", 72) + "TAIL0001";
  const std::string source =
      "000100 IDENTIFICATION DIVISION.\n"  // 1 code
      "000200*    MOVE 1 TO A.\n"          // 2 comment, code behind "*"
      "000300\n"                           // 3 blank: sequence number only
      "\n"                                 // 4 blank: empty
      "000500/\n"                          // 5 code: "/" in column 7
      "000600D    DISPLAY X.\n"            // 6 code: debugging line
      "000700-    'ABC'.\n"                // 7 code: continuation
      + ident_only + "\n" +                // 8 blank: text in 73-80 only
      "      *\n"                          // 9 comment
      "\t\n"                               // 10 blank: a TAB is spaces
      "   \tX\n"                           // 11 code: X in column 9
      "000120$\n"                          // 12 code: any other mark
      "000130*\n";                         // 13 comment, the last line
  std::string last;
  const std::vector<code_line> expected = {
      {"00001", column_line("000100 IDENTIFICATION DIVISION.")},
      {"00005", column_line("000500/")},
      {"00006", column_line("000600D    DISPLAY X.")},
      {"00007", column_line("000700-    'ABC'.")},
      {"00011", column_line("        X")},
      {"00012", column_line("000120$")},
  };
  EXPECT_EQ(code_lines_of(source, &last), expected);
  EXPECT_EQ(last, "00013") << "every line counted, the comments after the last code line too";
}

TEST(SourceLineReader, EmptyFileAndCommentsOnly) {
  std::string last;
  EXPECT_TRUE(code_lines_of("", &last).empty());
  EXPECT_EQ(last, "00000");
  EXPECT_TRUE(code_lines_of("000100* ONE\n\n      *\n000400\n", &last).empty());
  EXPECT_EQ(last, "00004");
}

TEST(SourceLineReader, LongLinesCountOnceForEveryRecord) {
  // A line of 100 characters is two records: the second is line 2.
  const std::string line = "000100 " + std::string(73, 'A') + "     MOVE 1.";
  const std::vector<code_line> expected = {
      {"00001", line.substr(0, 80)},
      {"00002", column_line(line.substr(80))},
      {"00003", column_line("000300 X.")},
  };
  EXPECT_EQ(code_lines_of(line + "\n000300 X.\n"), expected);
}

TEST(SourceLineReader, ALineEndingOnANulIsStillALine) {
  const std::vector<code_line> expected = {{"00001", column_line("000100 X.")}};
  EXPECT_EQ(code_lines_of(std::string("000100 X.\0", 10)), expected);
}

TEST(SourceLineReader, TheHundredThousandthLineCarriesZero) {
  std::string source;
  source.reserve(100002 * 8);
  for (int i = 0; i < 99999; ++i) source += "      *\n";
  source += "000000 X.\n000001 Y.\n";
  const std::vector<code_line> expected = {
      {"00000", column_line("000000 X.")},
      {"00001", column_line("000001 Y.")},
  };
  EXPECT_EQ(code_lines_of(source), expected);
}

}  // namespace
}  // namespace litscan::classic::testing
