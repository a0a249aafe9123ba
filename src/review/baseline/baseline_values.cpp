/*
 * Strict conversions from text to numbers: the whole text must fit the form, with no blanks
 * skipped and no partial match accepted.
 */
#include "review/baseline/baseline_values.h"

namespace litscan::review {

bool parse_fingerprint(std::string_view text, std::uint64_t& fingerprint) {
  if (text.size() != 16) return false;
  fingerprint = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      return false;
    fingerprint = fingerprint << 4 | digit;
  }
  return true;
}

bool parse_whole_number(std::string_view text, std::int64_t& value) {
  const bool negative = !text.empty() && text.front() == '-';
  // The sign goes first so that the limit counts digits alone; a lone "-" is then empty and fails.
  if (negative) text.remove_prefix(1);
  // 18 digits always fit, so no overflow needs checking.
  if (text.empty() || text.size() > 18) return false;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
  }
  // Set only on success, so a refused text such as "+5" or "4.0" leaves the caller's value as it
  // was.
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace litscan::review
