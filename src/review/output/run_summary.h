#pragma once
// The run's counts and the --stats line.

#include <cstdint>
#include <string>

#include "review/file_scan/file_report.h"

namespace litscan::review {

struct run_summary {
  std::uint64_t files = 0;       // files scanned
  std::uint64_t findings = 0;    // findings reported
  std::uint64_t lines = 0;       // distinct lines holding a reported finding, per scan
  std::uint64_t baseline = 0;    // findings left out because a baseline holds them
  std::uint64_t suppressed = 0;  // findings left out by a suppression comment
  std::uint64_t without_procedure_division = 0;
  std::uint64_t errors = 0;  // error diagnostics
  // Files that the changed-lines step left out unread, having no added line.
  std::uint64_t unchanged = 0;

  // Counts one entry's report.
  void add(const file_report& file);
};

// "litscan: F files, N findings in L lines, B in the baseline, S suppressed, W without
// a procedure division, E errors", the same words for every count.
std::string stats_line(const run_summary& summary);

}  // namespace litscan::review
