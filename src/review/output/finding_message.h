#pragma once
// What the formats of CI services say about a finding: its rule, its message and
// the path they locate it by.

#include <string>
#include <string_view>

#include "review/file_scan/file_report.h"

namespace litscan::review {

// "LIT001" for a string, "LIT002" for a number.
std::string_view rule_id(literal_kind kind);

// Appends the kind, a space and the value, then " (CONTEXT)" when the context is
// not statement: "number 40", "number 1 (subscript)".
void append_finding_message(std::string& out, const finding& f);

// Appends " (CONTEXT)" when the finding's context is not statement.
void append_context_note(std::string& out, const finding& f);

// The path these formats locate a file's findings and diagnostics by: its root path.
inline std::string_view located_path(const file_report& file) {
  return file.root_path;
}

}  // namespace litscan::review
