#pragma once
// The report file's records: header, literal, separator and trailer, each built in
// report_record, written through the one write step and, where due, echoed.

namespace litscan {

struct run_fields;

// Ends the run with the fatal error report when the report's status begins with
// "3" or higher.
void check_report_status(run_fields& run);

// Writes report_record to the report and checks the status.
void write_report_record(run_fields& run);

// Header record n (1 to 3): banner line n, then spaces.
void fill_header_record(run_fields& run, int n);
// The separator after each scanned file: 130 spaces.
void fill_separator_record(run_fields& run);
// The trailer at the end of the run: the rule of hyphens, then spaces.
void fill_trailer_record(run_fields& run);

// Builds the literal record of the current line (file name, line number, the whole
// source record), writes it to the report and shows it on the console.
void write_literal_record(run_fields& run);

}  // namespace litscan
