/*
 * Words a finding for several formats; the value is appended unescaped, so formats with escaping
 * rules build the message themselves and share only the context note.
 */
#include "review/output/finding_message.h"

namespace litscan::review {

std::string_view rule_id(literal_kind kind) {
  return kind == literal_kind::string ? "LIT001" : "LIT002";
}

void append_finding_message(std::string& out, const finding& f) {
  out.append(kind_name(f.kind)).append(" ").append(f.value);
  append_context_note(out, f);
}

void append_context_note(std::string& out, const finding& f) {
  if (f.context != literal_context::statement)
    out.append(" (").append(context_name(f.context)).append(")");
}

}  // namespace litscan::review
