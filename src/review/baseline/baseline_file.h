#pragma once
// The --baseline FILE: an earlier json or sarif output of litscan, told apart by its
// first bytes, whose fingerprints the run leaves out.

#include <string>

#include "review/baseline/baseline_entries.h"
#include "review/baseline/json_reader.h"

namespace litscan::review {

// Reads a baseline's text into fingerprints (finished). Returns false, with the
// reason, for a text that is neither litscan json nor a sarif log, or is malformed.
bool read_baseline_text(byte_source& text, baseline_entries& entries, std::string& reason);

// Reads the baseline at path; false, with the reason, when it cannot be read (the
// errno's text) or is no baseline.
bool read_baseline_file(const std::string& path, baseline_entries& entries, std::string& reason);

}  // namespace litscan::review
