#pragma once
// A run of one format over real files, without the scan pool: each file is scanned
// by the real scanner, formatted, and handed to the format's file writer in list
// order between its start and end, into a real file, whose bytes come back.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "review/file_scan/file_scanner.h"
#include "review/output/output_sink.h"
#include "review/output/report_format.h"
#include "support/temp_dir.h"

namespace litscan::review::testing {

// One entry of the run: a file's name in dir and its bytes, or a name that is not
// there, which the run reports as missing.
struct source {
  std::string name;
  std::string bytes;
  bool missing = false;
};

// The bytes the format writes for the sources, in their order.
inline std::string formatted_run(report_format& format, const std::vector<source>& sources) {
  litscan::testing::temp_dir dir;
  path_list paths;
  for (const source& s : sources) {
    if (s.missing) {
      paths.add_failure(s.name, s.name, path_state::not_found, ENOENT);
      continue;
    }
    dir.write(s.name, s.bytes);
    paths.add_file(dir.file(s.name), s.name);
  }
  const std::string out_path = dir.file("formatted.out");
  const int descriptor = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  {
    scan_settings settings;
    file_scanner scanner(settings);
    output_sink out(descriptor);
    run_summary summary;
    format.write_start(out);
    file_report report;
    std::string bytes;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      scanner.scan(paths[i], report);
      report.path = paths[i].root;  // shown by its name, not the temporary folder
      bytes.clear();
      format.format_file(report, bytes);
      format.write_file(report, bytes, out);
      summary.add(report);
    }
    format.write_end(summary, out);
    out.flush();
  }
  close(descriptor);
  return litscan::testing::read_file(out_path);
}

// A program whose procedure part displays each of the texts.
inline std::string program(const std::vector<std::string>& texts) {
  std::string bytes = "000100 PROCEDURE DIVISION.\n";
  for (const std::string& text : texts) bytes += "           DISPLAY \"" + text + "\".\n";
  return bytes;
}

// Three entries with names that need quoting or escaping: a file with one finding,
// a missing path, and a file with two.
inline std::vector<source> hostile_names() {
  return {{"A \"q\".cbl", program({"ONE"})},
          {"GONE.cbl", "", true},
          {"B,x.cbl", program({"TWO", "a\"\"b"})}};
}

}  // namespace litscan::review::testing
