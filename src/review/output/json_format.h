#pragma once
// The json format: JSON Lines, one compact object per line. Each reported finding,
// then each of the file's diagnostics, and one summary object at the end.

#include <utility>

#include "review/output/report_format.h"
#include "review/output/run_modes.h"

namespace litscan::review {

class json_format final : public report_format {
 public:
  explicit json_format(run_modes modes = {}) : modes_(std::move(modes)) {}
  void format_file(const file_report& file, std::string& out) const override;
  void write_end(const run_summary& summary, output_sink& out) override;

 private:
  run_modes modes_;
};

}  // namespace litscan::review
