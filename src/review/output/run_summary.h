#pragma once
// The run's counts, the --stats line and the exit status they give.

#include <cstdint>
#include <string>

#include "common/break_signals.h"
#include "review/file_scan/file_report.h"

namespace litscan::review {

// The exit statuses of a review run.
inline constexpr int status_clean = 0;     // no finding reported
inline constexpr int status_findings = 1;  // at least one finding reported
inline constexpr int status_trouble = 2;   // a usage error, an unreadable path, a failed write
inline constexpr int status_break = break_exit_status;  // a break stopped the run

struct run_summary {
  std::uint64_t files = 0;     // files scanned
  std::uint64_t findings = 0;  // findings reported
  std::uint64_t lines = 0;     // distinct lines holding a reported finding, per scan
  std::uint64_t baseline = 0;  // findings left out because a baseline holds them
  std::uint64_t without_procedure_division = 0;
  std::uint64_t errors = 0;  // error diagnostics

  // Counts one entry's report.
  void add(const file_report& file);
};

// "litscan: F files, N findings in L lines, B in the baseline, W without a procedure
// division, E errors", the same words for every count.
std::string stats_line(const run_summary& summary);

// 2 after an error, else 1 when a finding was reported (0 with exit_zero), else 0.
int exit_status(const run_summary& summary, bool exit_zero);

}  // namespace litscan::review
