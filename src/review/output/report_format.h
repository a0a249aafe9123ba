#pragma once
// The output formats behind one interface. A file's bytes are formatted on the
// scanning threads; the writer then takes the files in path order and writes the
// start, each file's bytes and the end.

#include <memory>
#include <string>
#include <string_view>

#include "review/file_scan/file_report.h"
#include "review/output/output_sink.h"
#include "review/output/run_summary.h"

namespace litscan::review {

class report_format {
 public:
  virtual ~report_format() = default;

  // Writes what comes before the first file.
  virtual void write_start(output_sink& /*out*/) {}
  // Appends one file's bytes to out. Runs on any scanning thread, so it only reads.
  virtual void format_file(const file_report& file, std::string& out) const = 0;
  // Writes a file's formatted bytes, in path order, on the writing thread.
  virtual void write_file(const file_report& /*file*/, std::string_view formatted,
                          output_sink& out) {
    out.write(formatted);
  }
  // Writes what comes after the last file.
  virtual void write_end(const run_summary& /*summary*/, output_sink& /*out*/) {}
};

}  // namespace litscan::review
