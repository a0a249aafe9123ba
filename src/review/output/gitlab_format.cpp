/*
 * Writes one JSON array across many calls: write_start opens it, each file's objects follow with
 * their separators in front, and write_end closes it. Which file has the first object is known
 * only when write_file runs, so items_ drops the extra comma there and not in format_file.
 */
#include "review/output/gitlab_format.h"

#include "review/output/finding_message.h"
#include "review/output/json_string.h"
#include "review/output/number_text.h"

namespace litscan::review {

namespace {

void append_issue(std::string& out, const file_report& file, const finding& f) {
  // The message, its value escaped in place.
  out.append(R"({"description":"Hard-coded )").append(kind_name(f.kind)).push_back(' ');
  // Only the characters go in, without quotes, because the description's string is already open
  // and the context note still follows inside it.
  append_json_escaped(out, f.value);
  append_context_note(out, f);
  out.append(R"(","check_name":"litscan-)").append(kind_name(f.kind));
  out.append(R"(","fingerprint":")");
  append_hex16(out, f.fingerprint);
  out.append(R"(","severity":"minor","location":{"path":)");
  append_json_string(out, located_path(file));
  out.append(R"(,"lines":{"begin":)");
  append_decimal(out, f.line);
  out.append(R"(,"end":)");
  append_decimal(out, f.end_line);
  out.append("}}}");
}

}  // namespace

void gitlab_format::write_start(output_sink& out) {
  out.write("[");
}

void gitlab_format::format_file(const file_report& file, std::string& out) const {
  for (std::size_t i = 0; i < file.reported.size(); ++i) {
    out.append(",\n");
    append_issue(out, file, file.reported_finding(i));
  }
}

void gitlab_format::write_file(const file_report& /*file*/, std::string_view formatted,
                               output_sink& out) {
  out.write(items_.next(formatted));
}

void gitlab_format::write_end(const run_summary& /*summary*/, output_sink& out) {
  // Without items the output is an empty array, [ and ] on one line; otherwise the last object
  // still needs its line end.
  out.write(items_.wrote_any() ? "\n]\n" : "]\n");
}

}  // namespace litscan::review
