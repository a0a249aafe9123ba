// The report writer over real files: the three header records at its opening, the
// records of a scan in their order, and the outcome and status of a failure.
#include "classic/report/report_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classic/report/banner.h"
#include "support/classic_options.h"
#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::read_file;
using litscan::testing::temp_dir;
namespace {

// A banner line as the report holds it: without its trailing spaces, then CR LF.
std::string as_line(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1)) + "\r\n";
}

TEST(ReportWriter, HeaderRecordsThenTheRecordsOfAScan) {
  temp_dir dir;
  auto report = std::make_unique<report_writer>();
  ASSERT_EQ(report->open(fixed_field<report_name_width>(dir.file("R.QRX"))), report_outcome::done);
  const std::string source_line = column_line("000100     MOVE 1 TO A.", 72) + "IDENT001";
  ASSERT_EQ(report->write_literal("A.CBL", "00001", source_line), report_outcome::done);
  EXPECT_EQ(report->record().view(), column_line("A.CBL 00001  " + source_line, 130))
      << "the record the console echoes";
  ASSERT_EQ(report->write_separator(), report_outcome::done);
  EXPECT_TRUE(report->record().is_spaces());
  ASSERT_EQ(report->write_trailer(), report_outcome::done);
  ASSERT_EQ(report->close(), report_outcome::done);
  EXPECT_FALSE(report->is_open());

  const std::string expected = as_line(banner_line_1().view()) + as_line(banner_line_2().view()) +
                               std::string(79, '-') + "\r\n" + "A.CBL 00001  " + source_line +
                               "\r\n" + "\r\n" + std::string(79, '-') + "\r\n";
  EXPECT_EQ(read_file(dir.file("R.QRX")), expected);
}

TEST(ReportWriter, AFailedOpenGivesItsStatus) {
  temp_dir dir;
  auto report = std::make_unique<report_writer>();
  EXPECT_EQ(report->open(fixed_field<report_name_width>(dir.file("NODIR/R.QRX"))),
            report_outcome::failed);
  EXPECT_EQ(report->status().fatal_error_number(), 9) << "a missing directory";
  EXPECT_FALSE(report->is_open());
  EXPECT_EQ(report->write_separator(), report_outcome::failed) << "a report that is not open";
  EXPECT_EQ(report->status().view(), "48");
}

}  // namespace
}  // namespace litscan::classic::testing
