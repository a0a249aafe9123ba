#pragma once
// What a run that scans no file says: an error, or with --allow-empty a warning,
// that names the include patterns in force. stderr, sarif and github all tell it.

#include <string>
#include <vector>

#include "review/output/run_summary.h"
#include "review/walk/path_pattern.h"

namespace litscan::review {

struct empty_run_notice {
  // "no files to scan (include patterns: '*.cbl' '*.cob' '*.cobol' '*.cpy')".
  std::string text;
  bool warning_only = false;  // --allow-empty: the run exits as one without findings

  // True when the run whose counts summary holds scanned no file, and not because
  // its files lacked added lines: then nothing was changed, which is no fault.
  static bool applies(const run_summary& summary) {
    return summary.files == 0 && summary.unchanged == 0;
  }
  // True when the notice makes the run's exit status 2.
  bool fails(const run_summary& summary) const { return applies(summary) && !warning_only; }
  // The line on standard error, "litscan: " and, for a warning, "warning: " first.
  std::string message_line() const;
};

// The notice's text for these include patterns, each as written between single
// quotes, in their order.
std::string no_files_text(const std::vector<path_pattern>& includes);

}  // namespace litscan::review
