#pragma once
// The classic run: the banner and the command line, then either the usage screen or
// the scan of every file of the group into one report.

namespace litscan::classic {

// The main procedure of the classic run: prepares it, scans every file of the group,
// closes the report and ends the process. Does not return.
[[noreturn]] void run_classic();

}  // namespace litscan::classic
