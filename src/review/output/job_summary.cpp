/*
 * Gathers findings file by file in add and renders them as Markdown in text, which leaves the
 * tally unchanged. The total of findings comes from the run summary, while files, strings, numbers
 * and values come from the tally, so both must have seen the same reports. The rows kept are
 * capped, but the value map grows with each new pair of kind and value.
 */
#include "review/output/job_summary.h"

#include <algorithm>

#include "review/output/finding_message.h"
#include "review/output/number_text.h"
#include "review/output/text_escaping.h"

namespace litscan::review {

namespace {

constexpr std::size_t most_values = 20;
// The closing sentence of the findings table spells this number out, so the two change together.
constexpr std::size_t most_rows = 100;
constexpr std::size_t longest_cell = 200;  // characters

// The letter before the value keeps kinds apart in one map: s40 is the string 40, n40 the number.
constexpr char string_key = 's';
constexpr char number_key = 'n';

// The length of the first `characters` characters of utf8, or npos when it has no more.
std::size_t prefix_of_characters(std::string_view utf8, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Continuation bytes are not counted, so the result falls on the first byte of a character and
    // a cut there leaves valid UTF-8. With a limit of 200, a text of exactly 200 characters gives
    // npos and stays whole.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (seen++ == characters) return i;
  }
  return std::string_view::npos;
}

std::size_t longest_backtick_run(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char c : text) {
    run = c == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

void append_cell_number(std::string& out, std::uint64_t n) {
  out.append(" | ");
  append_decimal(out, n);
}

}  // namespace

void append_code_span(std::string& out, std::string_view utf8) {
  std::string shown;
  append_with_control_pictures(shown, utf8);
  // The cut comes before the pipes are escaped, so added backslashes do not count and no escape is
  // split.
  const std::size_t cut = prefix_of_characters(shown, longest_cell);
  if (cut != std::string_view::npos) {
    shown.resize(cut);
    shown.append("\xE2\x80\xA6");
  }
  std::string cell;
  for (const char c : shown) {
    // A table row is divided into cells before code spans are read, so a bare pipe would end the
    // cell even between backticks.
    if (c == '|') cell.push_back('\\');
    cell.push_back(c);
  }
  const std::string fence(longest_backtick_run(cell) + 1, '`');
  // Without the space, a backtick at either end would merge with the fence and make it longer than
  // its partner.
  const bool padded = !cell.empty() && (cell.front() == '`' || cell.back() == '`');
  out.append(fence).append(padded ? " " : "").append(cell).append(padded ? " " : "").append(fence);
}

void job_summary_tally::add(const file_report& file) {
  if (!file.reported.empty()) ++files_with_findings_;
  std::string key;
  for (std::size_t i = 0; i < file.reported.size(); ++i) {
    const finding& f = file.reported_finding(i);
    const bool string = f.kind == literal_kind::string;
    ++(string ? strings_ : numbers_);
    key.assign(1, string ? string_key : number_key).append(f.value);
    ++value_counts_[key];
    // Later findings still count in the totals and the values, but get no row.
    if (first_rows_.size() < most_rows)
      first_rows_.push_back({std::string(located_path(file)), f.line, f.column, f.kind, f.value});
  }
}

std::string job_summary_tally::text(const run_summary& summary) const {
  std::string out = "### litscan\n\n";
  append_counts_line(out, summary);
  if (summary.findings == 0) return out;
  out.push_back('\n');
  append_values_table(out);
  out.push_back('\n');
  append_findings_table(out, summary.findings);
  return out;
}

void job_summary_tally::append_counts_line(std::string& out, const run_summary& summary) const {
  const auto count = [&out](std::uint64_t n, std::string_view words) {
    append_decimal(out, n);
    out.append(words);
  };
  count(summary.findings, " findings in ");
  count(files_with_findings_, " files: ");
  count(strings_, " strings, ");
  count(numbers_, " numbers; ");
  count(summary.baseline, " in the baseline, ");
  count(summary.suppressed, " suppressed, ");
  count(summary.errors, " errors.\n");
}

void job_summary_tally::append_values_table(std::string& out) const {
  std::vector<value_count> counts;
  counts.reserve(value_counts_.size());
  // The keys are views of the map's own strings, so the map must not change while counts is in
  // use.
  for (const auto& [key, count] : value_counts_) counts.push_back({key, count});
  // Most first; of equal counts strings first, then values in byte order.
  const auto before = [](const value_count& a, const value_count& b) {
    if (a.count != b.count) return a.count > b.count;
    // Comparing whole keys would put numbers first, as n sorts before s. Keys are unique, so the
    // order is total and does not depend on how the hash map iterates.
    if (a.key.front() != b.key.front()) return a.key.front() == string_key;
    return a.key.substr(1) < b.key.substr(1);
  };
  const std::size_t shown = std::min(counts.size(), most_values);
  // Puts only the rows to be shown in order; the entries after them stay in no particular order.
  std::partial_sort(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(shown),
                    counts.end(), before);
  out.append("| count | kind | value |\n| ---: | --- | --- |\n");
  for (std::size_t i = 0; i < shown; ++i) {
    out.append("| ");
    append_decimal(out, counts[i].count);
    out.append(counts[i].key.front() == string_key ? " | string | " : " | number | ");
    append_code_span(out, counts[i].key.substr(1));
    out.append(" |\n");
  }
}

void job_summary_tally::append_findings_table(std::string& out, std::uint64_t findings) const {
  out.append("| file | line | column | kind | value |\n| --- | ---: | ---: | --- | --- |\n");
  for (const row& r : first_rows_) {
    out.append("| ");
    append_code_span(out, r.path);
    append_cell_number(out, r.line);
    append_cell_number(out, r.column);
    out.append(" | ").append(kind_name(r.kind)).append(" | ");
    append_code_span(out, r.value);
    out.append(" |\n");
  }
  if (findings <= most_rows) return;
  out.append("\nThe first 100 of ");
  append_decimal(out, findings);
  out.append(" findings are shown.\n");
}

}  // namespace litscan::review
