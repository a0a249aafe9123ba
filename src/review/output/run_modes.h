#pragma once
// What a run's json summary and sarif invocation record of how it was asked: the
// config file read and the changed-lines mode.

#include <optional>
#include <string>

#include "review/changes/change_request.h"

namespace litscan::review {

struct run_modes {
  std::optional<std::string> config;  // the root path of the config file read
  change_mode diff;
};

// Appends the config file as a JSON value: its root path, or null.
void append_config_value(std::string& out, const std::optional<std::string>& config);

// Appends the mode as a JSON value: null, {"rev":REV,"merge_base":SHA} or
// {"file":FILE}.
void append_diff_value(std::string& out, const change_mode& mode);

}  // namespace litscan::review
