#pragma once
// The scan of one file: open it, read its lines, lex them, and keep the findings that
// the filter lets through, no suppression comment covers and the baseline does not
// hold, with the file's diagnostics.

#include <optional>
#include <string>
#include <vector>

#include "review/baseline/baseline_entries.h"
#include "review/baseline/twin_matching.h"
#include "review/changes/changed_lines.h"
#include "review/file_scan/file_report.h"
#include "review/lex/finding_filter.h"
#include "review/lex/lexer.h"
#include "review/lex/suppression_matcher.h"
#include "review/read/line_reader.h"
#include "review/walk/path_list.h"
#include "review/walk/path_pattern.h"

namespace litscan::review {

// What every scan of the run shares.
struct scan_settings {
  source_decoding decoding;
  lexer_options lexing;
  finding_filter filter;
  baseline_entries baseline;  // findings left out because an earlier run reported them
  // --whole-file=GLOB: the files read whole besides all of them with a bare --whole-file.
  std::vector<path_pattern> whole_file_patterns;
  // With --diff or --diff-file: only findings on an added line are reported.
  std::optional<changed_lines> changes;
};

// One per thread: its line reader and lexer are reused from file to file, so that
// their buffers are kept.
class file_scanner {
 public:
  explicit file_scanner(const scan_settings& settings);

  // Fills report for the entry: a file's findings and diagnostics, or the entry's
  // failure. Returns false, leaving the report unfinished, when a break came.
  bool scan(const path_entry& entry, file_report& report);

 private:
  bool read_lines(int descriptor, file_report& report);
  bool reads_whole(const file_report& report) const;
  void keep_reported(file_report& report);
  // True when no changed-lines mode is on, or one of the finding's lines is added.
  bool passes_changed_lines(const finding& f, const added_lines& added) const;
  // Takes the kept findings that a suppression covers out of the kept ones; those
  // that pass the changed-lines step become the report's suppressed findings.
  void suppress(file_report& report, const added_lines& added);
  // Adds the diagnostic of each suppression that covered none of the kept findings.
  void add_unused_suppressions(file_report& report) const;

  const scan_settings& settings_;
  line_reader reader_;
  lexer lexer_;
  source_line line_;
  std::string path_;
  // Kept from file to file: the findings the filter lets through, and which of
  // them the baseline holds.
  std::vector<std::uint32_t> kept_;
  std::vector<std::uint8_t> in_baseline_;
  // Which suppression covers each kept finding, and which suppressions cover any.
  suppression_matcher suppressions_;
  std::vector<std::uint32_t> covering_;
  std::vector<std::uint8_t> used_;
  twin_matcher twins_;
};

}  // namespace litscan::review
