/*
 * Counts the results that a run's sarif log will hold and words the warning for a count above the
 * upload limit; exactly 25,000 still gives an empty string.
 */
#include "review/output/sarif_size.h"

namespace litscan::review {

// sarif writes the suppressed findings too.
std::uint64_t sarif_results(const run_summary& summary) {
  return summary.findings + summary.suppressed;
}

std::string sarif_size_warning(std::uint64_t results) {
  if (results <= max_uploaded_results) return {};
  return "warning: " + std::to_string(results) + " results; code-scanning uploads take at most " +
         std::to_string(max_uploaded_results) + " per run (use --baseline or --diff)";
}

}  // namespace litscan::review
