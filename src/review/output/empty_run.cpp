/*
 * Builds the notice for a run without files and the standard error line that puts the program's
 * name before it; neither function writes anything.
 */
#include "review/output/empty_run.h"

namespace litscan::review {

std::string empty_run_notice::message_line() const {
  return (warning_only ? "litscan: warning: " : "litscan: ") + text;
}

std::string no_files_text(const std::vector<path_pattern>& includes) {
  std::string text = "no files to scan (include patterns:";
  for (const path_pattern& pattern : includes) text.append(" '").append(pattern.written()) += '\'';
  text.push_back(')');
  return text;
}

}  // namespace litscan::review
