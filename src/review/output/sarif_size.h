#pragma once
// Code-scanning services take at most 25,000 results in one run of a sarif log and
// reject a larger one; the run warns of that, and writes the log whole all the same.

#include <cstdint>
#include <string>

#include "review/output/run_summary.h"

namespace litscan::review {

// The most results that a code-scanning upload takes in one run.
inline constexpr std::uint64_t max_uploaded_results = 25000;

// The number of results the sarif log of the run holds.
std::uint64_t sarif_results(const run_summary& summary);

// The warning for a log of that many results, without its "litscan: ", or nothing
// when the log is small enough.
std::string sarif_size_warning(std::uint64_t results);

}  // namespace litscan::review
