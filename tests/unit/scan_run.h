#pragma once
// Scanning one real source file in-process, the way the file loop does it: the
// source open for input, the report open for output, scan_source_file between them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/run_fields.h"
#include "scan/literal_finder.h"
#include "temp_dir.h"

namespace litscan::testing {

// What one scan left behind: the report's bytes and what the console showed.
struct scan_outcome {
  std::string report;
  std::string console;
};

// Writes source_bytes as the file `name` in a fresh folder and scans it.
inline scan_outcome scan_source(const std::string& name, const std::string& source_bytes) {
  temp_dir dir;
  auto run = std::make_unique<run_fields>();
  run->source_path.assign(dir.write(name, source_bytes));
  run->source_file_name.assign(name);
  run->report_name.assign(dir.file("R.QRX"));
  run->report_file.open_output();
  EXPECT_EQ(run->report_file.status.view(), "00");
  run->source_file.open_input();
  EXPECT_EQ(run->source_file.status.view(), "00");
  {
    stdout_capture console(dir.file("CONSOLE"));
    scan_source_file(*run);
  }
  EXPECT_TRUE(run->end_of_file);
  EXPECT_TRUE(run->source_file.is_open()) << "the scan leaves the source open";
  run->source_file.close_file();
  run->report_file.close_file();
  return {read_file(dir.file("R.QRX")), read_file(dir.file("CONSOLE"))};
}

// The report line of a literal record: name, number, two spaces, the source line
// (without its trailing spaces), CR LF.
inline std::string literal_line(const std::string& name, const std::string& number,
                                std::string source_line) {
  while (!source_line.empty() && source_line.back() == ' ') source_line.pop_back();
  return name + " " + number + "  " + source_line + "\r\n";
}

}  // namespace litscan::testing
