#pragma once
// The sarif format: one SARIF 2.1.0 log with one run. The log's start (the tool and
// its two rules) goes out first, then each result as its file's turn comes, one a
// line, so the log is never held whole. The invocation comes after the results:
// whether the run succeeded and its diagnostics are known only at the end, so the
// diagnostics are kept, compactly, until then.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "review/output/comma_separated.h"
#include "review/output/empty_run.h"
#include "review/output/report_format.h"
#include "review/output/run_modes.h"

namespace litscan::review {

class sarif_format final : public report_format {
 public:
  // notice is what the log tells when the run scans no file; modes what it records
  // of how the run was asked.
  explicit sarif_format(empty_run_notice notice, run_modes modes = {})
      : notice_(std::move(notice)), modes_(std::move(modes)) {}

  void write_start(output_sink& out) override;
  // Each result is preceded by ",\n"; the first one written loses its comma.
  void format_file(const file_report& file, std::string& out) const override;
  void write_file(const file_report& file, std::string_view formatted, output_sink& out) override;
  void write_end(const run_summary& summary, output_sink& out) override;

 private:
  struct kept_diagnostic {
    std::size_t path_offset;  // of its root path, into paths_
    std::size_t path_length;
    diagnostic what;
  };

  empty_run_notice notice_;
  run_modes modes_;
  comma_separated items_;
  std::string paths_;
  std::vector<kept_diagnostic> diagnostics_;
};

}  // namespace litscan::review
