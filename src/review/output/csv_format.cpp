#include "review/output/csv_format.h"

#include "review/output/byte_marks.h"
#include "review/output/number_text.h"
#include "review/output/plain_fields.h"
#include "review/output/repeated_part.h"

namespace litscan::review {

namespace {

constexpr std::string_view row_end = "\r\n";

// Marks the bytes of word that make a field need quotes (byte_marks.h).
std::uint64_t quote_marks(std::uint64_t word) {
  return byte_marks(word, '"') | byte_marks(word, ',') | byte_marks(word, '\r') |
         byte_marks(word, '\n');
}

bool needs_quotes(unsigned char c) {
  return c == '"' || c == ',' || c == '\r' || c == '\n';
}

// The fields from the line to the context, each with the comma after it.
constexpr plain_field_pieces plain_fields_between = {"", ",", ",", ",", ",", ",", ","};

}  // namespace

void append_csv_field(std::string& out, std::string_view text) {
  // Most fields need no quotes: one pass finds that, and the field goes in whole.
  if (plain_run(text.data(), text.size(), quote_marks, needs_quotes) == text.size()) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    out.append(text.substr(0, quote + 1)).push_back('"');
    text.remove_prefix(quote + 1);
  }
  out.append(text).push_back('"');
}

void csv_format::write_start(output_sink& out) {
  out.write("path,root_path,line,column,end_line,end_column,kind,context,value,text,fingerprint");
  out.write(row_end);
}

void csv_format::format_file(const file_report& file, std::string& out) const {
  // The two path fields, quoted once per file.
  repeated_part paths;
  const auto append_paths = [&file](std::string& into) {
    append_csv_field(into, file.path);
    into.push_back(',');
    append_csv_field(into, file.root_path);
    into.push_back(',');
  };
  for (std::size_t i = 0; i < file.reported.size(); ++i) {
    const finding& f = file.reported_finding(i);
    paths.append(out, append_paths);
    append_plain_fields<plain_fields_between>(out, f);
    append_csv_field(out, f.value);
    out.push_back(',');
    append_csv_field(out, file.found.text_of(f));
    out.push_back(',');
    append_hex16(out, f.fingerprint);
    out.append(row_end);
  }
}

}  // namespace litscan::review
