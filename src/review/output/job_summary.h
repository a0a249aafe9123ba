#pragma once
// The Markdown job summary of the github format: the counts of the run, its most
// frequent values and its first findings, in GitHub Flavored Markdown.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "review/file_scan/file_report.h"
#include "review/output/run_summary.h"

namespace litscan::review {

// Appends text as a Markdown code span fit for a table cell: control characters as
// pictures, cut to 200 characters and an ellipsis, each "|" as "\|", between runs of
// backticks one longer than the longest run inside (with a space inside each end
// when the text begins or ends with a backtick).
void append_code_span(std::string& out, std::string_view utf8);

// Gathers, in output order, what the summary tells of the findings written.
class job_summary_tally {
 public:
  // Counts the findings of one file's report.
  void add(const file_report& file);
  // The files that have a finding written.
  std::uint64_t files_with_findings() const { return files_with_findings_; }
  // The whole summary, each line ended by LF.
  std::string text(const run_summary& summary) const;

 private:
  struct row {
    std::string path;
    std::uint32_t line;
    std::uint32_t column;
    literal_kind kind;
    std::string value;
  };
  // A pair of kind and value, with the number of findings that have it.
  struct value_count {
    std::string_view key;  // the kind's letter, then the value
    std::uint64_t count;
  };

  void append_counts_line(std::string& out, const run_summary& summary) const;
  void append_values_table(std::string& out) const;
  void append_findings_table(std::string& out, std::uint64_t findings) const;

  std::uint64_t files_with_findings_ = 0;
  std::uint64_t strings_ = 0;
  std::uint64_t numbers_ = 0;
  std::unordered_map<std::string, std::uint64_t> value_counts_;
  std::vector<row> first_rows_;
};

}  // namespace litscan::review
