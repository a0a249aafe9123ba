#pragma once
// The report's records, each built in full in one 130-character record: the three
// header records, a literal record per reported line, a separator after each scanned
// file and the trailer; and the closing console line that names the report.

#include <cstddef>
#include <string_view>

#include "classic/textio/fixed_field.h"

namespace litscan::classic {

inline constexpr std::size_t report_record_width = 130;
using report_record = fixed_field<report_record_width>;

// Header record n (1 to 3): banner line n, then spaces.
void fill_header_record(report_record& record, int n);

// The literal record: the file name, a space, the five-digit line number, two spaces,
// then the 80 columns of the source line; spaces after it.
void fill_literal_record(report_record& record, std::string_view file_name,
                         std::string_view line_number, std::string_view source_line);

// The separator after each scanned file: 130 spaces.
void fill_separator_record(report_record& record);

// The trailer at the end of the run: the rule of hyphens, then spaces.
void fill_trailer_record(report_record& record);

// "OUTPUT FILE : " and the report's name: shown at the end, never written.
void fill_output_file_line(report_record& record, std::string_view report_name);

}  // namespace litscan::classic
