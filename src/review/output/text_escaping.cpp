#include "review/output/text_escaping.h"

namespace litscan::review {

void append_text_shown(std::string& out, std::string_view utf8, control_form form) {
  // Most paths and values hold no control character: they go in whole.
  if (!holds_controls(utf8))
    out.append(utf8);
  else
    append_with_controls_shown(out, utf8, form);
}

void append_with_control_pictures(std::string& out, std::string_view utf8) {
  append_text_shown(out, utf8, control_form::pictures);
}

}  // namespace litscan::review
