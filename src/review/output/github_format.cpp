/*
 * Turns findings and error diagnostics into command lines in two stages: format_file builds a
 * file's lines without changing the object, and write_file writes them and adds the same report to
 * the tally. write_end and the job summary take their count of files from that tally, so they come
 * after the last write_file. All escaping goes through one routine with a stricter mode for
 * property values.
 */
#include "review/output/github_format.h"

#include "review/output/finding_message.h"
#include "review/output/number_text.h"

namespace litscan::review {

namespace {

// A step shows at most this many warning annotations.
constexpr std::uint64_t annotations_shown = 10;

// The percent sign is escaped as well, so a value that holds the characters %0A becomes %250A and
// is not decoded into a line break. With property set, the path a:b,c becomes a%3Ab%2Cc, because a
// bare comma would start the next property.
void append_escaped(std::string& out, std::string_view text, bool property) {
  for (const char c : text) {
    switch (c) {
      case '%':
        out.append("%25");
        break;
      case '\r':
        out.append("%0D");
        break;
      case '\n':
        out.append("%0A");
        break;
      case ':':
        out.append(property ? "%3A" : ":");
        break;
      case ',':
        out.append(property ? "%2C" : ",");
        break;
      default:
        out.push_back(c);
    }
  }
}

void append_number_property(std::string& out, std::string_view name, std::uint64_t n) {
  out.append(",").append(name).append("=");
  append_decimal(out, n);
}

void append_finding_command(std::string& out, std::string_view path, const finding& f) {
  out.append("::warning file=");
  append_command_property(out, path);
  append_number_property(out, "line", f.line);
  append_number_property(out, "endLine", f.end_line);
  // GitHub takes columns only within one line.
  if (f.end_line == f.line) {
    append_number_property(out, "col", f.column);
    // Widened before the addition so that the largest column cannot wrap to 0; an end column of 12
    // is written as 13.
    append_number_property(out, "endColumn", std::uint64_t{f.end_column} + 1);
  }
  out.append(",title=litscan ").append(rule_id(f.kind)).append("::");
  append_command_data(out, kind_name(f.kind));
  out.push_back(' ');
  // Escaped here on its own, since append_finding_message would put the value in raw and a line
  // break in it would end the command.
  append_command_data(out, f.value);
  append_context_note(out, f);
  out.push_back('\n');
}

}  // namespace

void append_command_data(std::string& out, std::string_view text) {
  append_escaped(out, text, false);
}

void append_command_property(std::string& out, std::string_view text) {
  append_escaped(out, text, true);
}

void github_format::format_file(const file_report& file, std::string& out) const {
  const std::string_view path = located_path(file);
  for (std::size_t i = 0; i < file.reported.size(); ++i)
    append_finding_command(out, path, file.reported_finding(i));
  for (const diagnostic& d : file.diagnostics) {
    if (!is_error(d.code)) continue;
    out.append("::error file=");
    append_command_property(out, path);
    out.append(",title=litscan ").append(diagnostic_code_name(d.code)).append("::");
    append_command_data(out, diagnostic_message(d));
    out.push_back('\n');
  }
}

void github_format::write_file(const file_report& file, std::string_view formatted,
                               output_sink& out) {
  out.write(formatted);
  tally_.add(file);
}

void github_format::write_end(const run_summary& summary, output_sink& out) {
  if (empty_run_notice::applies(summary)) {
    std::string line = notice_.warning_only ? "::warning" : "::error";
    line.append(" title=litscan::");
    append_command_data(line, notice_.text);
    line.push_back('\n');
    out.write(line);
  }
  // Ten findings give no notice, eleven do.
  if (summary.findings <= annotations_shown) return;
  std::string line = "::notice title=litscan::";
  append_decimal(line, summary.findings);
  line.append(" findings in ");
  append_decimal(line, tally_.files_with_findings());
  // The 10 is spelled out in this text and has to change together with annotations_shown.
  line.append(" files; a step shows at most 10 of them as annotations\n");
  out.write(line);
}

}  // namespace litscan::review
