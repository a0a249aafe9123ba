#pragma once
// The csv format (RFC 4180): a header row, then one row per reported finding, each
// row ended by CR LF. A field is quoted only when it holds a quote, a comma, a CR or
// an LF, and a quote inside it is doubled. Diagnostics and the summary are not
// written.

#include "review/output/report_format.h"

namespace litscan::review {

// Appends text as one csv field, quoted only where it must be.
void append_csv_field(std::string& out, std::string_view text);

class csv_format final : public report_format {
 public:
  void write_start(output_sink& out) override;
  void format_file(const file_report& file, std::string& out) const override;
};

}  // namespace litscan::review
