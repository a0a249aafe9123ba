/*
 * Adds up the reports of a run's entries, one add call for each, and words the totals as one line.
 */
#include "review/output/run_summary.h"

namespace litscan::review {

void run_summary::add(const file_report& file) {
  // An entry that was not scanned still has its diagnostics counted below.
  files += file.scanned ? 1 : 0;
  findings += file.reported.size();
  lines += file.reported_lines;
  baseline += file.baselined;
  suppressed += file.suppressed.size();
  for (const diagnostic& d : file.diagnostics) {
    errors += is_error(d.code) ? 1 : 0;
    // Tested apart from the error count, so neither total depends on the other.
    without_procedure_division += d.code == diagnostic_code::no_procedure_division ? 1 : 0;
  }
}

std::string stats_line(const run_summary& summary) {
  const auto count = [](std::uint64_t n) { return std::to_string(n); };
  return "litscan: " + count(summary.files) + " files, " + count(summary.findings) +
         " findings in " + count(summary.lines) + " lines, " + count(summary.baseline) +
         " in the baseline, " + count(summary.suppressed) + " suppressed, " +
         count(summary.without_procedure_division) + " without a procedure division, " +
         count(summary.errors) + " errors";
}

}  // namespace litscan::review
