/*
 * Writes findings and diagnostics as independent lines, so nothing has to be carried from one file
 * to the next. Within a file, the lines share one repeated_part for the path members, which are
 * the same on each of them. Values and messages are JSON-escaped, while keys and fixed names go in
 * as they stand. The closing line joins the run's counts with the modes given at construction.
 */
#include "review/output/json_format.h"

#include "review/output/json_string.h"
#include "review/output/number_text.h"
#include "review/output/plain_fields.h"
#include "review/output/repeated_part.h"

namespace litscan::review {

namespace {

// Appends ,"key": and then the number.
void append_number_member(std::string& out, std::string_view key, std::uint64_t n) {
  // The comma comes first, so a member can only follow another one; each object therefore opens
  // with its type. The key is not escaped and must hold no quote or backslash.
  out.append(",\"").append(key).append("\":");
  append_decimal(out, n);
}

// Appends ,"key": and then the string.
void append_string_member(std::string& out, std::string_view key, std::string_view value) {
  out.append(",\"").append(key).append("\":");
  append_json_string(out, value);
}

// Appends the path members of every line of the file: escaped once per file.
void append_path_members(std::string& out, const file_report& file, repeated_part& paths) {
  paths.append(out, [&file](std::string& into) {
    append_string_member(into, "path", file.path);
    append_string_member(into, "root_path", file.root_path);
  });
}

// The members from the line to the context with their keys, up to the value's
// first character.
constexpr plain_field_pieces plain_members_between = {
    ",\"line\":",   ",\"column\":",      ",\"end_line\":", ",\"end_column\":",
    ",\"kind\":\"", "\",\"context\":\"", "\",\"value\":\""};

void append_finding(std::string& out, const file_report& file, const finding& f,
                    repeated_part& paths) {
  out.append("{\"type\":\"finding\"");
  append_path_members(out, file, paths);
  append_plain_fields<plain_members_between>(out, f);
  // The last of the pieces has already opened the value's quote and the next literal closes it, so
  // append_json_string would quote it twice.
  append_json_escaped(out, f.value);
  out.append("\",\"text\":\"");
  append_json_escaped(out, file.found.text_of(f));
  out.append("\",\"fingerprint\":\"");
  // Quoted hexadecimal keeps all 64 bits, where many JSON readers would round a number above 2 to
  // the power of 53.
  append_hex16(out, f.fingerprint);
  out.append("\"}\n");
}

void append_diagnostic(std::string& out, const file_report& file, const diagnostic& d,
                       repeated_part& paths) {
  out.append("{\"type\":\"diagnostic\"");
  append_path_members(out, file, paths);
  append_string_member(out, "code", diagnostic_code_name(d.code));
  // Readers must treat line as optional: for other codes it is left out, not written as 0.
  if (d.code == diagnostic_code::unused_suppression) append_number_member(out, "line", d.line);
  append_string_member(out, "message", diagnostic_message(d));
  out.append("}\n");
}

}  // namespace

void json_format::format_file(const file_report& file, std::string& out) const {
  // Made anew for each file, since the text it repeats holds that file's paths.
  repeated_part paths;
  for (std::size_t i = 0; i < file.reported.size(); ++i)
    append_finding(out, file, file.reported_finding(i), paths);
  for (const diagnostic& d : file.diagnostics) append_diagnostic(out, file, d, paths);
}

void json_format::write_end(const run_summary& summary, output_sink& out) {
  std::string line = "{\"type\":\"summary\"";
  append_number_member(line, "files", summary.files);
  append_number_member(line, "findings", summary.findings);
  append_number_member(line, "lines", summary.lines);
  append_number_member(line, "baseline", summary.baseline);
  append_number_member(line, "suppressed", summary.suppressed);
  append_number_member(line, "without_procedure_division", summary.without_procedure_division);
  append_number_member(line, "errors", summary.errors);
  line.append(",\"config\":");
  // This function and append_diff_value append the complete value, so only the key and its colon
  // are written here.
  append_config_value(line, modes_.config);
  line.append(",\"diff\":");
  append_diff_value(line, modes_.diff);
  line.append("}\n");
  out.write(line);
}

}  // namespace litscan::review
