#pragma once
// What a run's json summary and sarif invocation record of how it was asked: the
// changed-lines mode.

#include <string>

#include "review/changes/change_request.h"

namespace litscan::review {

struct run_modes {
  change_mode diff;
};

// Appends the mode as a JSON value: null, {"rev":REV,"merge_base":SHA} or
// {"file":FILE}.
void append_diff_value(std::string& out, const change_mode& mode);

}  // namespace litscan::review
