#include "review/job_summary_step.h"

#include <cstdlib>
#include <string>

#include "review/sys/append_file.h"
#include "review/sys/error_text.h"
#include "review/sys/message_line.h"
#include "review/walk/path_display.h"

namespace litscan::review {

void append_job_summary(const github_format& format, const run_summary& summary) {
  const char* path = std::getenv("GITHUB_STEP_SUMMARY");
  if (path == nullptr || *path == '\0') return;
  const sys_result<> appended = append_to_file(path, format.job_summary(summary));
  if (appended.ok()) return;
  // The name as paths are shown: decoded as ISO-8859-1 when it is not UTF-8.
  std::string line = "litscan: warning: ";
  append_shown_path(line, path);
  write_message_line(line + ": " + error_reason(appended.error()));
}

}  // namespace litscan::review
