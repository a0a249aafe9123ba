#pragma once
// Scanning one real source file in-process, the way the file loop does it: the
// source open for input, the report open for output, scan_source_file between them,
// each reported line written to the report as its literal record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classic/report/report_writer.h"
#include "classic/runtime/run_options.h"
#include "classic/scan/literal_finder.h"
#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::read_file;
using litscan::testing::temp_dir;

// Writes each reported line to the report as the file loop does.
class report_sink final : public literal_sink {
 public:
  report_sink(report_writer& report, std::string_view file_name)
      : report_(report), file_name_(file_name) {}
  void literal_line(const line_number_counter& line_number, const source_record& record) override {
    EXPECT_EQ(report_.write_literal(file_name_, line_number.view(), record.view()),
              report_outcome::done);
  }

 private:
  report_writer& report_;
  std::string_view file_name_;
};

// The source file of one scan.
struct source_under_scan {
  fixed_field<200> path;
  source_record record;
  text_file file{path, record};
};

// Writes source_bytes as the file `name` in a fresh folder, scans it and gives back
// the report's literal records (the lines after its three header records).
inline std::string scan_source(const std::string& name, const std::string& source_bytes) {
  temp_dir dir;
  auto report = std::make_unique<report_writer>();
  EXPECT_EQ(report->open(fixed_field<report_name_width>(dir.file("R.QRX"))), report_outcome::done);
  auto source = std::make_unique<source_under_scan>();
  source->path.assign(dir.write(name, source_bytes));
  source->file.open_input();
  EXPECT_EQ(source->file.status.view(), "00");
  report_sink sink(*report, name);
  scan_source_file(source->file, source->record, active_options().apostrophe_quotes(), sink);
  EXPECT_TRUE(source->file.is_open()) << "the scan leaves the source open";
  source->file.close_file();
  EXPECT_EQ(report->close(), report_outcome::done);
  std::string lines = read_file(dir.file("R.QRX"));
  for (int header = 0; header < 3; ++header) lines.erase(0, lines.find('\n') + 1);
  return lines;
}

// The report line of a literal record: name, number, two spaces, the source line
// (without its trailing spaces), CR LF.
inline std::string literal_line(const std::string& name, const std::string& number,
                                std::string source_line) {
  while (!source_line.empty() && source_line.back() == ' ') source_line.pop_back();
  return name + " " + number + "  " + source_line + "\r\n";
}

}  // namespace litscan::classic::testing
