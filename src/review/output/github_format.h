#pragma once
// The github format: GitHub Actions workflow commands, one line per finding and per
// error diagnostic, a notice when a step would drop annotations, and the Markdown
// job summary.

#include <string>
#include <utility>

#include "review/output/empty_run.h"
#include "review/output/job_summary.h"
#include "review/output/report_format.h"

namespace litscan::review {

// Appends text as the data of a workflow command (after "::"): "%", CR and LF
// percent-encoded, as GitHub's toolkit does.
void append_command_data(std::string& out, std::string_view text);
// Appends text as a property value of a workflow command: also ":" and ",".
void append_command_property(std::string& out, std::string_view text);

class github_format final : public report_format {
 public:
  // notice is what the commands tell when the run scans no file.
  explicit github_format(empty_run_notice notice) : notice_(std::move(notice)) {}

  void format_file(const file_report& file, std::string& out) const override;
  void write_file(const file_report& file, std::string_view formatted, output_sink& out) override;
  void write_end(const run_summary& summary, output_sink& out) override;

  // The job summary of the run whose counts summary holds.
  std::string job_summary(const run_summary& summary) const { return tally_.text(summary); }

 private:
  empty_run_notice notice_;
  job_summary_tally tally_;
};

}  // namespace litscan::review
