#pragma once
// The writing end of the run: takes each entry's report in path order, tells the
// errors on standard error in their places, writes the formatted bytes and keeps
// the counts.

#include <string_view>

#include "review/file_scan/file_report.h"
#include "review/output/output_sink.h"
#include "review/output/report_format.h"
#include "review/output/run_summary.h"

namespace litscan::review {

class file_report_writer {
 public:
  file_report_writer(report_format& format, output_sink& out) : format_(format), out_(out) {}

  // Writes one entry's report; anything but written once the output cannot be
  // written or a break stopped it.
  write_status write(const file_report& file, std::string_view formatted);

  const run_summary& summary() const { return summary_; }

 private:
  report_format& format_;
  output_sink& out_;
  run_summary summary_;
};

}  // namespace litscan::review
