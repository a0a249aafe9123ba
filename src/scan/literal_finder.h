#pragma once
// The literal finder: finds the header line of the procedure part and reports every
// later code line that holds a quoted or a numeric literal.

namespace litscan {

struct run_fields;

// Scans the open source file to its end, writing one literal record for each code
// line of its procedure part that holds a literal. Leaves the file open.
void scan_source_file(run_fields& run);

// Examines the code line in source_record: the header test, then (inside the
// procedure part) the quote test and the numeric test.
void examine_code_line(run_fields& run);

}  // namespace litscan
