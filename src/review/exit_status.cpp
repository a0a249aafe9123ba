/*
 * exit_zero hides findings only: a run with an error still gives 2.
 */
#include "review/exit_status.h"

namespace litscan::review {

int exit_status(const run_summary& summary, bool exit_zero) {
  if (summary.errors > 0) return status_trouble;
  return summary.findings > 0 && !exit_zero ? status_findings : status_clean;
}

}  // namespace litscan::review
