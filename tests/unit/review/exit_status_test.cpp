// The review run's exit status from its counts: errors first, then findings, which
// --exit-zero leaves out.
#include "review/exit_status.h"

#include <gtest/gtest.h>

namespace litscan::review {
namespace {

TEST(ReviewExitStatus, ErrorsThenFindingsThenClean) {
  const struct {
    std::uint64_t findings;
    std::uint64_t errors;
    bool exit_zero;
    int status;
  } cases[] = {
      {0, 0, false, status_clean},   {0, 0, true, status_clean},    {3, 0, false, status_findings},
      {3, 0, true, status_clean},    {0, 1, false, status_trouble}, {0, 1, true, status_trouble},
      {3, 2, false, status_trouble}, {3, 2, true, status_trouble},
  };
  for (const auto& c : cases) {
    run_summary summary;
    summary.findings = c.findings;
    summary.errors = c.errors;
    // Counts that do not decide the status.
    summary.files = 9;
    summary.baseline = 4;
    summary.without_procedure_division = 2;
    EXPECT_EQ(exit_status(summary, c.exit_zero), c.status)
        << c.findings << " findings, " << c.errors << " errors, exit_zero " << c.exit_zero;
  }
}

TEST(ReviewExitStatus, TheFourStatusesAreDistinctAndTheBreakIsShared) {
  EXPECT_EQ(status_clean, 0);
  EXPECT_EQ(status_findings, 1);
  EXPECT_EQ(status_trouble, 2);
  EXPECT_EQ(status_break, break_exit_status);
}

}  // namespace
}  // namespace litscan::review
