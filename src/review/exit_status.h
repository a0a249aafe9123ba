#pragma once
// The exit statuses of a review run, and the status a finished run's counts give.

#include "common/break_signals.h"
#include "review/output/run_summary.h"

namespace litscan::review {

inline constexpr int status_clean = 0;     // no finding reported
inline constexpr int status_findings = 1;  // at least one finding reported
inline constexpr int status_trouble = 2;   // a usage error, an unreadable path, a failed write
inline constexpr int status_break = break_exit_status;  // a break stopped the run

// 2 after an error, else 1 when a finding was reported (0 with exit_zero), else 0.
int exit_status(const run_summary& summary, bool exit_zero);

}  // namespace litscan::review
