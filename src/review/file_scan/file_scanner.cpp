#include "review/file_scan/file_scanner.h"

#include "common/break_signals.h"
#include "review/sys/source_file.h"

namespace litscan::review {

namespace {

// Opens a file of the list: a named one whatever it is, a walked one only while it
// is the regular file the walk found.
sys_result<walked_source> open_entry(const char* path, file_origin origin) {
  if (origin != file_origin::named)
    return open_walked_source(path, origin == file_origin::walked_link);
  const sys_result<int> opened = open_source(path);
  if (!opened.ok()) return sys_error{opened.error()};
  return walked_source{opened.value(), true};
}

}  // namespace

file_scanner::file_scanner(const scan_settings& settings)
    : settings_(settings), reader_(settings.decoding) {}

bool file_scanner::scan(const path_entry& entry, file_report& report) {
  report.start(entry.shown, entry.root);
  if (entry.state != path_state::file) {
    const bool missing = entry.state == path_state::not_found;
    report.diagnostics.push_back(
        {missing ? diagnostic_code::not_found : diagnostic_code::unreadable, entry.error});
    return true;
  }
  // open(2) needs a terminated path; the entry's view is not one.
  path_.assign(entry.opened);
  const sys_result<walked_source> opened = open_entry(path_.c_str(), entry.origin);
  if (!opened.ok() || !opened.value().regular) {
    report.diagnostics.push_back({diagnostic_code::unreadable, opened.error(), opened.ok()});
    return true;
  }
  const bool finished = read_lines(opened.value().descriptor, report);
  close_source(opened.value().descriptor);
  return finished;
}

bool file_scanner::reads_whole(const file_report& report) const {
  if (settings_.lexing.whole_file) return true;
  // The base name of the opened path, which path_ holds, terminated.
  const std::size_t slash = path_.rfind('/');
  const char* base_name = path_.c_str() + (slash == std::string::npos ? 0 : slash + 1);
  for (const path_pattern& pattern : settings_.whole_file_patterns)
    if (pattern.matches(base_name, report.root_path, false)) return true;
  return false;
}

bool file_scanner::read_lines(int descriptor, file_report& report) {
  reader_.start(descriptor);
  lexer_options lexing = settings_.lexing;
  lexing.whole_file = reads_whole(report);
  lexer_.start(report.root_path, lexing);
  read_result result;
  while ((result = reader_.next(line_)) == read_result::line) {
    if (break_requested()) return false;
    lexer_.read(line_);
  }
  lexer_.finish(report.found);
  if (result == read_result::failed) {
    // A file read only in part reports none of its findings: a literal cut at the
    // failure would be reported wrong, and its counts would differ from run to run.
    report.found.clear();
    report.diagnostics.push_back({diagnostic_code::unreadable, reader_.error()});
    return true;
  }
  report.scanned = true;
  keep_reported(report);
  if (reader_.saw_long_line()) report.diagnostics.push_back({diagnostic_code::line_too_long, 0});
  if (!report.found.found_procedure_part && !lexing.whole_file)
    report.diagnostics.push_back({diagnostic_code::no_procedure_division, 0});
  add_unused_suppressions(report);
  return true;
}

void file_scanner::keep_reported(file_report& report) {
  const std::vector<finding>& findings = report.found.findings;
  const added_lines added =
      settings_.changes ? settings_.changes->of(report.root_path) : added_lines(nullptr);
  kept_.clear();
  for (std::uint32_t i = 0; i < findings.size(); ++i)
    if (settings_.filter.keeps(findings[i])) kept_.push_back(i);
  suppress(report, added);
  if (settings_.baseline.empty())
    in_baseline_.assign(kept_.size(), 0);
  else
    twins_.match(findings, kept_, settings_.baseline, in_baseline_);
  std::uint32_t last_line = 0;
  for (std::size_t place = 0; place < kept_.size(); ++place) {
    const std::uint32_t i = kept_[place];
    // The changed-lines step comes last, after the twins are matched over the whole
    // file: a baseline finding it leaves out is not counted either.
    const bool changed = passes_changed_lines(findings[i], added);
    if (in_baseline_[place] != 0) {
      report.baselined += changed ? 1 : 0;
      continue;
    }
    if (!changed) continue;
    report.reported.push_back(i);
    // Findings come by line, so a line is new when it differs from the last one.
    if (findings[i].line != last_line) ++report.reported_lines;
    last_line = findings[i].line;
  }
}

bool file_scanner::passes_changed_lines(const finding& f, const added_lines& added) const {
  return !settings_.changes || added.any_between(f.line, f.end_line);
}

void file_scanner::suppress(file_report& report, const added_lines& added) {
  used_.clear();
  if (report.found.suppressions.empty()) return;
  suppressions_.match(report.found.findings, kept_, report.found.suppressions, covering_, used_);
  std::size_t left = 0;
  for (std::size_t k = 0; k < kept_.size(); ++k) {
    if (covering_[k] == no_suppression)
      kept_[left++] = kept_[k];
    else if (passes_changed_lines(report.found.findings[kept_[k]], added))
      report.suppressed.push_back({kept_[k], covering_[k]});
  }
  kept_.resize(left);
}

void file_scanner::add_unused_suppressions(file_report& report) const {
  const std::vector<suppression>& suppressions = report.found.suppressions;
  for (std::size_t s = 0; s < suppressions.size(); ++s)
    if (used_[s] == 0)
      report.diagnostics.push_back(
          {diagnostic_code::unused_suppression, 0, false, suppressions[s].comment_line});
}

}  // namespace litscan::review
