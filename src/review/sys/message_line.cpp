#include "review/sys/message_line.h"

#include <string>

#include "common/shown_controls.h"
#include "review/sys/terminal.h"
#include "review/sys/write_all.h"

namespace litscan::review {

void write_message_line(std::string_view text) {
  // Standard error stays what it was at the first message.
  static const control_form form =
      is_terminal(standard_error) ? control_form::pictures : control_form::escapes;
  std::string line;
  line.reserve(text.size() + 1);
  append_with_controls_shown(line, text, form);
  line.push_back('\n');
  (void)write_all(standard_error, line);
}

}  // namespace litscan::review
