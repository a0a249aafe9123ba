/*
 * Writes a run as one SARIF log with a single run object. write_start leaves the results array
 * open, format_file turns each file's findings into results, write_file passes those on and keeps
 * the file's diagnostics, and write_end closes the array and adds the invocation with the kept
 * diagnostics as notifications. The diagnostics have to wait because the invocation comes after
 * the results in the log. format_file is const and touches only its arguments, while write_file
 * and write_end share items_, paths_ and diagnostics_ and belong to the writing thread.
 */
#include "review/output/sarif_format.h"

#include <optional>
#include <string_view>

#include "common/version.h"
#include "review/output/artifact_uri.h"
#include "review/output/json_string.h"
#include "review/output/number_text.h"

namespace litscan::review {

namespace {

// The log up to its results: the tool, its rules (LIT001 at index 0, LIT002 at 1)
// and the kind of column the regions count.
constexpr std::string_view log_start =
    R"({"$schema":"https://json.schemastore.org/sarif-2.1.0.json","version":"2.1.0",)"
    R"("runs":[{"tool":{"driver":{"name":"litscan",)"
    R"("version":")" LITSCAN_VERSION R"(","semanticVersion":")" LITSCAN_VERSION R"(",)"
    R"("rules":[)"
    R"({"id":"LIT001","name":"HardCodedString",)"
    R"("shortDescription":{"text":"Hard-coded string literal."},)"
    R"("fullDescription":{"text":"A string literal in the procedure part of a COBOL )"
    R"(program: a value fixed in the code rather than taken from data or configuration."},)"
    R"("help":{"text":"The literal's value is written into the statement. If it can )"
    R"(change (a code, a message, a limit, a name), move it into a named constant, a )"
    R"(copybook or configuration, so that one change reaches every use. A literal that )"
    R"(is meant to stay can be recorded in a baseline (--baseline), which stops it from )"
    R"(being reported again.",)"
    R"("markdown":"The literal's value is written into the statement. If it can change )"
    R"((a code, a message, a limit, a name), move it into a named constant, a copybook )"
    R"(or configuration, so that one change reaches every use.\n\nA literal that is )"
    R"(meant to stay can be recorded in a baseline: run `litscan --format=json` once, )"
    R"(keep the output, and give it to later runs with `--baseline=FILE`."},)"
    R"("defaultConfiguration":{"level":"warning"}},)"
    R"({"id":"LIT002","name":"HardCodedNumber",)"
    R"("shortDescription":{"text":"Hard-coded numeric literal."},)"
    R"("fullDescription":{"text":"A numeric literal in the procedure part of a COBOL )"
    R"(program, other than a paragraph or section name: a number fixed in the code )"
    R"(rather than taken from data or configuration."},)"
    R"("help":{"text":"The number is written into the statement. If it can change (a )"
    R"(rate, a limit, a size, a code), move it into a named constant, a copybook or )"
    R"(configuration, so that one change reaches every use. A number that is meant to )"
    R"(stay can be recorded in a baseline (--baseline), which stops it from being )"
    R"(reported again, or left out by value with --ignore.",)"
    R"("markdown":"The number is written into the statement. If it can change (a rate, )"
    R"(a limit, a size, a code), move it into a named constant, a copybook or )"
    R"(configuration, so that one change reaches every use.\n\nA number that is meant )"
    R"(to stay can be recorded in a baseline (`--baseline=FILE`), or left out by value )"
    R"(with `--ignore=LIST`, such as `--ignore=0,1`."},)"
    R"("defaultConfiguration":{"level":"warning"}}]}},)"
    R"("columnKind":"unicodeCodePoints","results":[)";

// Starts with a comma, so it must follow another member of an open object. The key goes out
// unescaped and must be plain text; the text itself is escaped.
void append_text_object(std::string& out, std::string_view key, std::string_view text) {
  out.append(",\"").append(key).append("\":{\"text\":");
  append_json_string(out, text);
  out.push_back('}');
}

void append_region(std::string& out, const finding& f) {
  out.append("\"region\":{\"startLine\":");
  append_decimal(out, f.line);
  out.append(",\"startColumn\":");
  append_decimal(out, f.column);
  out.append(",\"endLine\":");
  append_decimal(out, f.end_line);
  // The column after the last character.
  out.append(",\"endColumn\":");
  // Widened to 64 bits before the addition, so that the largest column of a narrower type cannot
  // wrap to 0. A literal whose last character is in column 16 gets endColumn 17.
  append_decimal(out, std::uint64_t{f.end_column} + 1);
  append_text_object(out, "snippet", f.snippet());
  out.push_back('}');
}

// The whole lines of the literal: a context region must hold its region.
void append_context_region(std::string& out, const file_report& file, const finding& f) {
  // No columns are given, which makes the region cover its lines from start to end.
  out.append(",\"contextRegion\":{\"startLine\":");
  append_decimal(out, f.line);
  out.append(",\"endLine\":");
  append_decimal(out, f.end_line);
  append_text_object(out, "snippet", file.found.context_text_of(f));
  out.push_back('}');
}

// A suppressed finding's result also has its suppression, with the reason as its
// justification when there is one.
void append_result(std::string& out, const file_report& file, const finding& f,
                   std::optional<std::string_view> suppression_reason) {
  // The ruleIndex values below are positions in the rules array of log_start, so a rule added or
  // moved there must be matched here.
  const bool string = f.kind == literal_kind::string;
  out.append(string ? R"({"ruleId":"LIT001","ruleIndex":0)"
                    : R"({"ruleId":"LIT002","ruleIndex":1)");
  out.append(R"(,"message":{"text":"Hard-coded )").append(kind_name(f.kind)).push_back(' ');
  // Escaped without quotes because the message string is already open: the value A"B goes in as
  // A\"B. The value property further down is a string of its own and gets its quotes from
  // append_json_string.
  append_json_escaped(out, f.value);
  out.append(R"("},"locations":[{"physicalLocation":{"artifactLocation":)");
  append_artifact_location(out, file.root_path);
  out.push_back(',');
  append_region(out, f);
  append_context_region(out, file, f);
  out.append(R"(}}],"partialFingerprints":{"literal/v2":")");
  // Always 16 digits, so that the text of a fingerprint has one form: 255 becomes
  // 00000000000000ff.
  append_hex16(out, f.fingerprint);
  out.append(R"("},"properties":{"context":")").append(context_name(f.context));
  out.append(R"(","value":)");
  append_json_string(out, f.value);
  out.push_back('}');
  // No value means the finding is reported; an empty one means it is suppressed without a reason.
  // The second case still needs the suppressions array, only without a justification.
  if (suppression_reason) {
    out.append(R"(,"suppressions":[{"kind":"inSource")");
    if (!suppression_reason->empty()) {
      out.append(R"(,"justification":)");
      append_json_string(out, *suppression_reason);
    }
    out.append("}]");
  }
  out.push_back('}');
}

void append_notification(std::string& out, std::string_view path, const diagnostic& d) {
  out.append(R"({"locations":[{"physicalLocation":{"artifactLocation":)");
  append_artifact_location(out, path);
  // Only this diagnostic has its line written; the others point at the file as a whole.
  if (d.code == diagnostic_code::unused_suppression) {
    out.append(R"(,"region":{"startLine":)");
    append_decimal(out, d.line);
    out.push_back('}');
  }
  out.append(R"(}}],"descriptor":{"id":")").append(diagnostic_code_name(d.code));
  out.append(R"("},"level":")").append(is_error(d.code) ? "error" : "note");
  out.append(R"(","message":{"text":)");
  append_json_string(out, diagnostic_message(d));
  out.append("}}");
}

// The notification of a run that scans no file: no location, since no file is at
// fault.
void append_no_files_notification(std::string& out, const empty_run_notice& notice) {
  // Has the same shape as append_notification without the locations, and its level comes from the
  // notice instead of a diagnostic code.
  out.append(R"({"descriptor":{"id":"no-files"},"level":")");
  out.append(notice.warning_only ? "warning" : "error");
  out.append(R"(","message":{"text":)");
  append_json_string(out, notice.text);
  out.append("}}");
}

}  // namespace

void sarif_format::write_start(output_sink& out) {
  out.write(log_start);
}

void sarif_format::format_file(const file_report& file, std::string& out) const {
  // The reported and the suppressed findings, merged back into their order of
  // position: both lists hold indexes into the file's findings, in order.
  std::size_t r = 0;
  // With reported 0, 2, 3 and suppressed 1, the loop writes 0, 1, 2, 3: s advances once, when 1 is
  // less than 2, and r does the rest.
  std::size_t s = 0;
  while (r < file.reported.size() || s < file.suppressed.size()) {
    // Written before every result, the file's first included, because a scanning thread cannot
    // know whether an earlier file has results. items_ handles the joined text later, in path
    // order.
    out.append(",\n");
    // The bounds come first: file.reported[r] is read only while r is inside the list, and once it
    // is used up the remaining suppressed findings follow.
    if (s < file.suppressed.size() &&
        (r == file.reported.size() || file.suppressed[s].finding < file.reported[r])) {
      append_result(out, file, file.found.findings[file.suppressed[s].finding],
                    file.suppression_reason(s));
      ++s;
    } else {
      append_result(out, file, file.reported_finding(r), std::nullopt);
      ++r;
    }
  }
}

void sarif_format::write_file(const file_report& file, std::string_view formatted,
                              output_sink& out) {
  out.write(items_.next(formatted));
  for (const diagnostic& d : file.diagnostics) {
    // The offset is taken before the path is appended. Diagnostics for a.cbl and then b.cbl get
    // offsets 0 and 5, each with length 5. Offsets stay right when paths_ grows and moves its
    // text, which views into it would not.
    diagnostics_.push_back({paths_.size(), file.root_path.size(), d});
    paths_.append(file.root_path);
  }
}

// Builds the end of the log in tail, beginning with the bracket that closes the results array
// opened by write_start.
void sarif_format::write_end(const run_summary& summary, output_sink& out) {
  std::string tail = "\n],\"invocations\":[{\"executionSuccessful\":";
  // An error diagnostic, or no file scanned, ends a run whose log is written with
  // status 2.
  const bool failed = summary.errors != 0 || notice_.fails(summary);
  tail.append(failed ? "false" : "true");
  tail.append(",\"toolExecutionNotifications\":[");
  for (std::size_t i = 0; i < diagnostics_.size(); ++i) {
    const kept_diagnostic& kept = diagnostics_[i];
    tail.append(i == 0 ? "\n" : ",\n");
    append_notification(tail, std::string_view(paths_).substr(kept.path_offset, kept.path_length),
                        kept.what);
    // Passed on in pieces of about 64 KiB, so that a run with many diagnostics does not hold all
    // of their text at once. The write's status can go unread here, since the sink remembers a
    // failure and ignores later writes.
    if (tail.size() >= 64 * 1024) {
      out.write(tail);
      tail.clear();
    }
  }
  if (empty_run_notice::applies(summary)) {
    // Tests diagnostics_ and not tail, which may just have been cleared: the comma is needed
    // whenever a notification came before.
    tail.append(diagnostics_.empty() ? "\n" : ",\n");
    append_no_files_notification(tail, notice_);
  }
  tail.append("\n]");
  // What the run was asked, when it was asked more than the default.
  const bool diff = modes_.diff.source != change_source::none;
  // Without a config file or a diff, the properties object is left out altogether.
  if (modes_.config || diff) {
    tail.append(",\"properties\":{");
    if (modes_.config) {
      tail.append("\"config\":");
      append_config_value(tail, modes_.config);
    }
    if (diff) {
      tail.append(modes_.config ? ",\"diff\":" : "\"diff\":");
      append_diff_value(tail, modes_.diff);
    }
    tail.push_back('}');
  }
  // Closes, from the inside out, the invocation, the invocations array, the run, the runs array
  // and the log.
  tail.append("}]}]}\n");
  out.write(tail);
}

}  // namespace litscan::review
