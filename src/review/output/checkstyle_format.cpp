#include "review/output/checkstyle_format.h"

#include "review/output/finding_message.h"
#include "review/output/number_text.h"
#include "review/output/xml_text.h"

namespace litscan::review {

namespace {

void append_file_start(std::string& out, std::string_view path) {
  out.append("  <file name=\"");
  append_xml_attribute_text(out, path);
  out.append("\">\n");
}

void append_finding_error(std::string& out, const finding& f) {
  out.append("    <error line=\"");
  append_decimal(out, f.line);
  out.append("\" column=\"");
  append_decimal(out, f.column);
  // The kind's name goes in unescaped, unlike the value, so it must hold no character special to
  // XML.
  out.append("\" severity=\"warning\" message=\"Hard-coded ").append(kind_name(f.kind));
  out.push_back(' ');
  append_xml_attribute_text(out, f.value);
  append_context_note(out, f);
  out.append("\" source=\"litscan.").append(rule_id(f.kind)).append("\"/>\n");
}

}  // namespace

void checkstyle_format::write_start(output_sink& out) {
  out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<checkstyle version=\"4.3\">\n");
}

void checkstyle_format::format_file(const file_report& file, std::string& out) const {
  // Without this test a file with no findings would get an empty file element.
  if (!file.reported.empty()) {
    append_file_start(out, located_path(file));
    for (std::size_t i = 0; i < file.reported.size(); ++i)
      append_finding_error(out, file.reported_finding(i));
    out.append("  </file>\n");
  }
  for (const diagnostic& d : file.diagnostics) {
    if (!is_error(d.code)) continue;
    // Each error gets a file element of its own: three findings and two errors give three elements
    // with the same path.
    append_file_start(out, located_path(file));
    out.append("    <error severity=\"error\" message=\"");
    append_xml_attribute_text(out, diagnostic_message(d));
    out.append("\" source=\"litscan.").append(diagnostic_code_name(d.code)).append("\"/>\n");
    out.append("  </file>\n");
  }
}

void checkstyle_format::write_end(const run_summary& /*summary*/, output_sink& out) {
  out.write("</checkstyle>\n");
}

}  // namespace litscan::review
