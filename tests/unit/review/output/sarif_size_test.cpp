// The warning for a sarif log too large for a code-scanning upload: only past
// 25,000 results, with the number written whole.
#include "review/output/sarif_size.h"

#include <gtest/gtest.h>

namespace litscan::review {
namespace {

TEST(ReviewSarifSize, WarnsOnlyPast25000Results) {
  EXPECT_EQ(sarif_size_warning(0), "");
  EXPECT_EQ(sarif_size_warning(25000), "");
  EXPECT_EQ(sarif_size_warning(25001),
            "warning: 25001 results; code-scanning uploads take at most 25000 per run (use "
            "--baseline or --diff)");
  EXPECT_EQ(sarif_size_warning(160972),
            "warning: 160972 results; code-scanning uploads take at most 25000 per run (use "
            "--baseline or --diff)");
}

TEST(ReviewSarifSize, SuppressedFindingsAreResultsToo) {
  run_summary summary;
  summary.findings = 25000;
  summary.baseline = 7;
  summary.suppressed = 1;
  EXPECT_EQ(sarif_results(summary), 25001u);
}

}  // namespace
}  // namespace litscan::review
