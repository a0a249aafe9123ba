#pragma once
// The checkstyle format: Checkstyle 4.3 XML, one file element for each scan with a
// finding written and one for each error diagnostic, in the order of the output.

#include "review/output/report_format.h"

namespace litscan::review {

class checkstyle_format final : public report_format {
 public:
  void write_start(output_sink& out) override;
  void format_file(const file_report& file, std::string& out) const override;
  void write_end(const run_summary& summary, output_sink& out) override;
};

}  // namespace litscan::review
