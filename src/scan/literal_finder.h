#pragma once
// The literal finder: finds the header line of the procedure part and reports every
// later code line that holds a quoted or a numeric literal.

#include "scan/token_table.h"

namespace litscan {

struct run_fields;

// What the examination makes of one code line.
enum class line_kind {
  header,   // the header line of the procedure part
  plain,    // nothing to report
  literal,  // a line of the procedure part that holds a literal
};

// The header test on columns 7 to 72 of a code line (text, 66 bytes), then, inside
// the procedure part, the quote test and the numeric test. The line is split into
// tokens only as far as the header test needs.
line_kind classify_code_line(const char* text, bool in_procedure_part, bool apostrophes_count,
                             token_table& tokens);

// Scans the open source file to its end, writing one literal record for each code
// line of its procedure part that holds a literal. Leaves the file open.
void scan_source_file(run_fields& run);

// Examines the code line in source_record: the header test, then (inside the
// procedure part) the quote test and the numeric test.
void examine_code_line(run_fields& run);

}  // namespace litscan
