#pragma once
// The text format: one line per reported finding, "PATH:LINE:COLUMN: KIND VALUE",
// then " (CONTEXT)" when the context is not statement. Diagnostics are not shown
// (errors go to standard error), and there is no summary.

#include "common/shown_controls.h"
#include "review/output/report_format.h"

namespace litscan::review {

struct text_style {
  // PATH, LINE, COLUMN and VALUE between colour sequences.
  bool colour = false;
  // How control characters in PATH and VALUE are shown: as pictures on a terminal,
  // as escapes elsewhere.
  control_form controls = control_form::escapes;
};

class text_format final : public report_format {
 public:
  explicit text_format(text_style style) : style_(style) {}
  void format_file(const file_report& file, std::string& out) const override;

 private:
  void append_shown(std::string& out, std::string_view utf8) const;

  text_style style_;
};

}  // namespace litscan::review
