#pragma once
// The json format: JSON Lines, one compact object per line. Each reported finding,
// then each of the file's diagnostics, and one summary object at the end.

#include "review/output/report_format.h"

namespace litscan::review {

class json_format final : public report_format {
 public:
  void format_file(const file_report& file, std::string& out) const override;
  void write_end(const run_summary& summary, output_sink& out) override;
};

}  // namespace litscan::review
