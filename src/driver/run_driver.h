#pragma once
// The run driver: the main procedure, the file loop and the closing steps.

namespace litscan {

struct run_fields;

// The main procedure: prepares the run, scans every file of the group, closes the
// report and ends the process. Does not return.
[[noreturn]] void run_litscan(run_fields& run);

// The file loop: opens, scans and closes each file the enumerator names.
void process_file_group(run_fields& run);

// Writes the trailer, shows the report's name and closes the report.
void finish_run(run_fields& run);

// Closes whichever of the two files is still open; run at every stop.
void close_down(run_fields& run);

}  // namespace litscan
