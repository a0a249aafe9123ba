// Writing 130-byte records as lines: trailing spaces dropped, a NUL before every
// byte below 20h while option N is set, CR LF after each line, and a file that holds
// exactly its lines once closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/textio/text_file_probe.h"
#include "support/classic_options.h"
#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::read_file;
using litscan::testing::temp_dir;
namespace {

using namespace std::string_literals;

// Writes the records (each padded with spaces to 130) to a new report file, closes
// it and returns the file's bytes.
std::string write_records(const std::vector<std::string>& records, bool nul_convention) {
  options_guard options;
  active_options().set('N', 0, nul_convention);
  temp_dir dir;
  file_probe<130> report(dir.file("R.QRX"));
  report.file.open_output();
  EXPECT_EQ(report.status(), "00");
  for (const std::string& text : records) {
    report.record.assign(text);
    report.file.write_record();
    EXPECT_EQ(report.status(), "00");
  }
  report.file.close_file();
  EXPECT_EQ(report.status(), "00");
  return read_file(dir.file("R.QRX"));
}

struct write_case {
  const char* title;
  std::string record;
  bool nul_convention;
  std::string expected;
};

TEST(TextFileWrite, OneRecordBecomesOneLine) {
  const std::string full(130, 'W');
  const write_case cases[] = {
      {"trailing spaces are dropped", "ABC", true, "ABC\r\n"},
      {"a record of spaces is an empty line", "", true, "\r\n"},
      {"inner spaces stay", " A  B", true, " A  B\r\n"},
      {"a full record keeps all 130 bytes", full, true, full + "\r\n"},
      {"a byte below 20h gets a NUL before it",
       "A\x0C"
       "B",
       true,
       "A\0\x0C"
       "B\r\n"s},
      {"TAB, CR, LF and NUL are escaped too", "\t\r\n\0"s, true, "\0\t\0\r\0\n\0\0\r\n"s},
      {"a NUL at the end is data, not trailing", "AB\0"s, true, "AB\0\0\r\n"s},
      {"bytes 7Fh and above are written unchanged", "\x7F\x80\xFF", true, "\x7F\x80\xFF\r\n"},
      {"N clear: control bytes go out raw", "A\x0C\t\0"s, false, "A\x0C\t\0\r\n"s},
  };
  for (const write_case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(write_records({c.record}, c.nul_convention), c.expected);
  }
}

TEST(TextFileWrite, FileHoldsExactlyItsLinesAcrossBlocks) {
  // Lines of 132 bytes do not divide 4096: records straddle every block boundary.
  std::vector<std::string> records;
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    std::string text(130, static_cast<char>('A' + i % 26));
    records.push_back(text);
    expected += text + "\r\n";
  }
  const std::string bytes = write_records(records, true);
  EXPECT_EQ(bytes.size(), 13200u);
  EXPECT_EQ(bytes, expected) << "no 0x1A and no padding after the last line end";
}

TEST(TextFileWrite, EscapePairsSplitAcrossBlocksReadBackUnchanged) {
  // Every record holds control bytes, so NUL escapes fall on block boundaries; the
  // reader's NUL convention turns the file back into the same records.
  options_guard options;
  temp_dir dir;
  std::vector<std::string> records;
  for (int i = 0; i < 200; ++i) {
    std::string text = std::to_string(i) + ":";
    for (int k = 0; k < 30 + i % 17; ++k)
      text += static_cast<char>(k % 3 == 0 ? k % 32 : 'a' + k % 26);
    records.push_back(text);
  }
  file_probe<130> report(dir.file("R.QRX"));
  report.file.open_output();
  for (const std::string& text : records) {
    report.record.assign(text);
    report.file.write_record();
  }
  report.file.close_file();

  file_probe<130> back(dir.file("R.QRX"));
  back.file.open_input();
  std::vector<read_step> expected;
  for (const std::string& text : records) expected.push_back(record_step(text, 130));
  expected.push_back(end_step(130));
  EXPECT_EQ(read_to_end(back), expected);
  back.file.close_file();
}

TEST(TextFileWrite, OpenOutputEmptiesAnExistingFile) {
  temp_dir dir;
  dir.write("R.QRX", std::string(10000, 'x'));
  file_probe<130> report(dir.file("R.QRX"));
  report.file.open_output();
  ASSERT_EQ(report.status(), "00");
  report.record.assign("NEW");
  report.file.write_record();
  report.file.close_file();
  EXPECT_EQ(read_file(dir.file("R.QRX")), "NEW\r\n");
}

TEST(TextFileWrite, AReportClosedWithoutRecordsIsEmpty) {
  temp_dir dir;
  file_probe<130> report(dir.file("R.QRX"));
  report.file.open_output();
  report.file.close_file();
  EXPECT_EQ(report.status(), "00");
  EXPECT_EQ(read_file(dir.file("R.QRX")), "");
}

}  // namespace
}  // namespace litscan::classic::testing
