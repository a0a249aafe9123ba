/*
 * Turns each reported finding of one file into a line appended to the caller's string, and keeps
 * nothing from one file to the next. The path and the value go through append_shown, which applies
 * the style's control form. The colour sequences are appended directly, since showing their escape
 * characters as text would stop them from colouring anything.
 */
#include "review/output/text_format.h"

#include "review/output/number_text.h"
#include "review/output/repeated_part.h"
#include "review/output/text_escaping.h"

namespace litscan::review {

namespace {

constexpr std::string_view path_colour = "\x1b[35m";
constexpr std::string_view number_colour = "\x1b[32m";
constexpr std::string_view value_colour = "\x1b[1;31m";
constexpr std::string_view colour_end = "\x1b[0m";

}  // namespace

void text_format::append_shown(std::string& out, std::string_view utf8) const {
  append_text_shown(out, utf8, style_.controls);
}

void text_format::format_file(const file_report& file, std::string& out) const {
  // The colour sequences, or nothing.
  const auto colour = [this](std::string& into, std::string_view sequence) {
    if (style_.colour) into.append(sequence);
  };
  // The path, shown once per file.
  repeated_part path;
  const auto append_path = [&](std::string& into) {
    colour(into, path_colour);
    append_shown(into, file.path);
    colour(into, colour_end);
    into.push_back(':');
  };
  // The index runs over the reported findings alone; a file with none adds nothing, not even its
  // path.
  for (std::size_t i = 0; i < file.reported.size(); ++i) {
    const finding& f = file.reported_finding(i);
    path.append(out, append_path);
    // Each colour ends before the colon that follows, so the separators and the kind keep the
    // terminal's own colour.
    colour(out, number_colour);
    append_decimal(out, f.line);
    colour(out, colour_end);
    out.push_back(':');
    colour(out, number_colour);
    append_decimal(out, f.column);
    colour(out, colour_end);
    out.append(": ").append(kind_name(f.kind)).push_back(' ');
    colour(out, value_colour);
    append_shown(out, f.value);
    colour(out, colour_end);
    if (f.context != literal_context::statement)
      out.append(" (").append(context_name(f.context)).push_back(')');
    out.push_back('\n');
  }
}

}  // namespace litscan::review
