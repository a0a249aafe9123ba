#pragma once
// The gitlab format: a Code Quality report, one JSON array with one compact object
// per finding on its own line.

#include "review/output/comma_separated.h"
#include "review/output/report_format.h"

namespace litscan::review {

class gitlab_format final : public report_format {
 public:
  void write_start(output_sink& out) override;
  // Each object is preceded by ",\n" (see comma_separated).
  void format_file(const file_report& file, std::string& out) const override;
  void write_file(const file_report& file, std::string_view formatted, output_sink& out) override;
  void write_end(const run_summary& summary, output_sink& out) override;

 private:
  comma_separated items_;
};

}  // namespace litscan::review
