#pragma once
// The github format's job summary, appended to the file GITHUB_STEP_SUMMARY names.

#include "review/output/github_format.h"
#include "review/output/run_summary.h"

namespace litscan::review {

// Appends the summary when the variable names a file. A failure is only a warning:
// the findings are written already.
void append_job_summary(const github_format& format, const run_summary& summary);

}  // namespace litscan::review
