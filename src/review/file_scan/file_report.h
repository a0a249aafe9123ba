#pragma once
// What the run reports for one entry of its path list: a scanned file's findings and
// diagnostics, or a path that could not be read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/finding.h"

namespace litscan::review {

// The diagnostic codes, in the order a file's diagnostics are given.
enum class diagnostic_code : std::uint8_t {
  not_found,              // error: a named path does not exist
  unreadable,             // error: a path, file or walked directory cannot be read
  line_too_long,          // a line was cut to the length cap
  no_procedure_division,  // the file has no procedure part
  unused_suppression,     // a suppression comment covers no finding
};

struct diagnostic {
  diagnostic_code code = diagnostic_code::unreadable;
  int error = 0;  // the errno of an error
  // An unreadable walked file that was no longer a regular file when it was opened:
  // no errno says so.
  bool not_regular_file = false;
  // The line of the comment of an unused suppression.
  std::uint32_t line = 0;
};

// A finding that a suppression comment covers: its index into the file's findings,
// and the suppression's into its suppressions.
struct suppressed_finding {
  std::uint32_t finding = 0;
  std::uint32_t suppression = 0;
};

// The name the formats show, such as "not-found".
std::string_view diagnostic_code_name(diagnostic_code code);
// The message the formats give with a diagnostic: for an error, the errno's text.
std::string diagnostic_message(const diagnostic& d);
// True for the codes that are errors: they make the exit status 2.
inline bool is_error(diagnostic_code code) {
  return code == diagnostic_code::not_found || code == diagnostic_code::unreadable;
}

struct file_report {
  std::string_view path;       // as shown
  std::string_view root_path;  // its path from the project's root, shown the same way
  // True when the file was read to its end; a file that could not be opened or read
  // counts as no scanned file and reports none of its findings.
  bool scanned = false;
  // Every literal the lexer found, reported or not.
  file_findings found;
  // The indexes into found.findings of the findings reported, in order.
  std::vector<std::uint32_t> reported;
  // Distinct lines that hold a reported finding (its first line).
  std::uint32_t reported_lines = 0;
  // The findings the filter let through that a suppression covers, in order. Only
  // sarif writes them.
  std::vector<suppressed_finding> suppressed;
  // Findings the filter and the suppressions let through but the baseline held.
  std::uint32_t baselined = 0;
  std::vector<diagnostic> diagnostics;

  const finding& reported_finding(std::size_t i) const { return found.findings[reported[i]]; }
  // The reason the suppression of the i-th suppressed finding gives; may be empty.
  std::string_view suppression_reason(std::size_t i) const {
    return found.suppressions[suppressed[i].suppression].reason;
  }
  // Starts the report over for the entry at path, keeping its buffers.
  void start(std::string_view shown_path, std::string_view shown_root_path) {
    path = shown_path;
    root_path = shown_root_path;
    scanned = false;
    found.clear();
    reported.clear();
    reported_lines = 0;
    suppressed.clear();
    baselined = 0;
    diagnostics.clear();
  }
};

}  // namespace litscan::review
