#pragma once
// The run's shared working fields: everything the driver, the enumerator and the
// literal scan read and set lives here, from the start of the run to its stop.

#include <cstdint>

#include "scan/token_table.h"
#include "textio/file_status.h"
#include "textio/fixed_field.h"
#include "textio/text_file.h"

namespace litscan {

struct run_fields {
  // Preparation: the command line and the report's name.
  fixed_field<128> command_line;
  fixed_field<50> file_group;
  fixed_field<32> report_name;
  bool usage_shown = false;

  // Work fields of the report name's derivation, cleared once it is done.
  unsigned dir_end = 0;
  fixed_field<50> dir_prefix;
  fixed_field<32> group_name_part;
  fixed_field<6> run_date;
  fixed_field<32> report_stem;

  // The enumerator's four contract fields, and what the file loop takes from them.
  fixed_field<32> search_pattern;
  char search_mode[2] = {'0', '\0'};
  fixed_field<32> found_name;
  char search_status = ' ';
  fixed_field<32> current_source_name;
  bool more_files = true;
  std::int32_t return_code = 0;

  // The source file: its name as reported, the path it is opened under (the group's
  // directory followed by the name), its record and status.
  fixed_field<33> source_file_name;
  fixed_field<82> source_path;
  fixed_field<80> source_record;
  file_status source_status;

  // The literal scan of the current source file.
  decimal_counter<5> line_number;
  bool end_of_file = false;
  bool in_procedure_part = false;
  token_table tokens;

  // The report's one record area.
  fixed_field<130> report_record;

  text_file source_file{source_path, source_record};
  text_file report_file{report_name, report_record};
};

}  // namespace litscan
