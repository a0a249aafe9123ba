/*
 * Turns the reader's events for a JSON Lines baseline into entries, one for each finding line.
 * depth_ counts the open containers, and a value matters only at depth 1, directly inside the
 * line's object: member() notes which member comes next, and the value call after it stores what
 * it holds. The members may come in any order, so nothing is judged until end_object() brings the
 * depth back to 0 and finish_line() runs. What must outlive a line is kept in findings_,
 * older_finding_ and the last_ fields, which missing_part() and made_by_older_litscan() read after
 * the whole text.
 */
#include "review/baseline/json_lines_handler.h"

#include "review/baseline/baseline_values.h"

namespace litscan::review {

bool json_lines_handler::refuse(const char* problem) {
  problem_ = problem;
  return false;
}

// Containers, numbers and literals come here. A fingerprint of such a kind counts as present but
// not valid, so finish_line() complains of its form and not of its absence.
void json_lines_handler::take_other_value() {
  if (depth_ != 1) return;
  if (member_ == wanted::fingerprint) {
    has_fingerprint_ = true;
    fingerprint_valid_ = false;
  }
  if (member_ == wanted::type) type_ = line_type::other;
  if (member_ == wanted::path) has_path_ = true;
  if (member_ == wanted::root_path) has_root_path_ = true;
  member_ = wanted::other;
}

bool json_lines_handler::start_object() {
  if (depth_ == 0) {
    type_ = line_type::other;
    // fingerprint_ and count_ keep the values of earlier lines; these flags guard them, so they
    // must be cleared for each line.
    has_fingerprint_ = fingerprint_valid_ = has_count_ = has_path_ = has_root_path_ = false;
    line_ = baseline_entries::no_line;
  }
  // Must come before the depth grows: the call acts at depth 1 alone, and it sets member_ to
  // other, so that nothing inside the nested container is taken for a member of the line.
  take_other_value();
  ++depth_;
  return true;
}

bool json_lines_handler::start_array() {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  take_other_value();
  ++depth_;
  return true;
}

bool json_lines_handler::member(std::string_view name) {
  if (depth_ != 1) return true;
  member_ = name == "type"          ? wanted::type
            : name == "fingerprint" ? wanted::fingerprint
            : name == "line"        ? wanted::line
            : name == "findings"    ? wanted::findings
            : name == "path"        ? wanted::path
            : name == "root_path"   ? wanted::root_path
                                    : wanted::other;
  return true;
}

bool json_lines_handler::end_object() {
  --depth_;
  return depth_ != 0 || finish_line();
}

bool json_lines_handler::end_array() {
  --depth_;
  return true;
}

bool json_lines_handler::string_value(std::string_view text) {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  if (depth_ == 1 && member_ == wanted::type)
    type_ = text == "finding"   ? line_type::finding
            : text == "summary" ? line_type::summary
                                : line_type::other;
  if (depth_ == 1 && member_ == wanted::fingerprint) {
    has_fingerprint_ = true;
    fingerprint_valid_ = parse_fingerprint(text, fingerprint_);
  }
  if (depth_ == 1 && member_ == wanted::path) has_path_ = true;
  if (depth_ == 1 && member_ == wanted::root_path) has_root_path_ = true;
  if (depth_ == 1) member_ = wanted::other;
  return true;
}

bool json_lines_handler::number_value(std::string_view text) {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  // A line number that does not parse costs the entry its line, but does not stop the reading.
  if (depth_ == 1 && member_ == wanted::line && !parse_whole_number(text, line_))
    line_ = baseline_entries::no_line;
  if (depth_ == 1 && member_ == wanted::findings) has_count_ = parse_whole_number(text, count_);
  if (member_ == wanted::line || member_ == wanted::findings) member_ = wanted::other;
  take_other_value();
  return true;
}

bool json_lines_handler::other_value() {
  if (depth_ == 0) return refuse("a line holds no JSON object");
  if (depth_ == 1 && member_ == wanted::line) line_ = baseline_entries::no_line;
  if (depth_ == 1 && member_ == wanted::findings) has_count_ = false;
  take_other_value();
  return true;
}

bool json_lines_handler::finish_line() {
  // Each line overwrites these, so after the reading they describe the last one: a finding after
  // the summary makes last_is_summary_ false again.
  last_is_summary_ = type_ == line_type::summary;
  last_has_count_ = has_count_;
  last_count_ = count_;
  if (type_ != line_type::finding) return true;
  if (!has_fingerprint_) return refuse("a finding has no fingerprint");
  if (!fingerprint_valid_) return refuse("a finding's fingerprint is not 16 hexadecimal digits");
  ++findings_;
  older_finding_ = older_finding_ || (has_path_ && !has_root_path_);
  out_.add(fingerprint_, line_);
  return true;
}

std::string json_lines_handler::missing_part() const {
  if (!last_is_summary_) return "its last line is not the summary line";
  if (!last_has_count_) return "the summary line has no whole number of findings";
  // The sign is tested first, as the cast would turn -1 into a huge count.
  if (last_count_ < 0 || static_cast<std::uint64_t>(last_count_) != findings_)
    return "the summary counts " + std::to_string(last_count_) + " findings, the file holds " +
           std::to_string(findings_);
  return {};
}

}  // namespace litscan::review
