/*
 * Gives diagnostic codes their names and messages as plain lookups without state.
 */
#include "review/file_scan/file_report.h"

#include <string>

#include "review/read/line_reader.h"
#include "review/sys/error_text.h"

namespace litscan::review {

std::string_view diagnostic_code_name(diagnostic_code code) {
  switch (code) {
    case diagnostic_code::not_found:
      return "not-found";
    case diagnostic_code::unreadable:
      return "unreadable";
    case diagnostic_code::line_too_long:
      return "line-too-long";
    case diagnostic_code::no_procedure_division:
      return "no-procedure-division";
    case diagnostic_code::unused_suppression:
      return "unused-suppression";
  }
  // Reached only by a value outside the enumeration, since each code has its case above.
  return {};
}

std::string diagnostic_message(const diagnostic& d) {
  switch (d.code) {
    case diagnostic_code::line_too_long:
      return "a line is longer than " + std::to_string(line_length_cap) +
             " bytes; it was read up to that length";
    case diagnostic_code::no_procedure_division:
      return "no procedure division";
    case diagnostic_code::unused_suppression:
      return "the suppression comment covers no finding";
    // The two error codes come here. A new code without its own case would also be worded from its
    // errno, so give it one when it is no error.
    default:
      return d.not_regular_file ? "not a regular file" : error_reason(d.error);
  }
}

}  // namespace litscan::review
