/*
 * Turns the run's config path and changed-lines mode into JSON values that a caller places after a
 * key it has already written.
 */
#include "review/output/run_modes.h"

#include "review/output/json_string.h"

namespace litscan::review {

void append_config_value(std::string& out, const std::optional<std::string>& config) {
  if (config)
    append_json_string(out, *config);
  else
    out.append("null");
}

void append_diff_value(std::string& out, const change_mode& mode) {
  switch (mode.source) {
    // Each source fills its own fields, so only those are read: rev and merge_base for git, file
    // for a diff file.
    case change_source::none:
      out.append("null");
      return;
    case change_source::git:
      out.append("{\"rev\":");
      append_json_string(out, mode.rev);
      out.append(",\"merge_base\":");
      append_json_string(out, mode.merge_base);
      out.push_back('}');
      return;
    case change_source::diff_file:
      out.append("{\"file\":");
      append_json_string(out, mode.file);
      out.push_back('}');
      return;
  }
}

}  // namespace litscan::review
