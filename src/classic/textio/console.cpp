#include "classic/textio/console.h"

#include "classic/runtime/gathered_output.h"
#include "classic/runtime/output_streams.h"
#include "classic/runtime/process.h"
#include "classic/runtime/run_options.h"
#include "common/byte_runs.h"
#include "common/control_pictures.h"

namespace litscan::classic {

namespace {

bool output_is_terminal = false;

// A terminal is shown control bytes as pictures, so a source line cannot drive it.
void write_pictured(const char* bytes, std::size_t length, bool end_line) {
  char out[1024];
  std::size_t consumed = 0;
  do {
    const std::size_t used =
        picture_control_bytes(bytes + consumed, length - consumed, consumed, out, sizeof out);
    write_once(output_stream::standard_output, out, used, end_line && consumed == length);
  } while (consumed < length);
}

void show(const char* bytes, std::size_t length, bool end_line) {
  if (output_is_terminal && !active_options().raw_console() && needs_pictures(bytes, length))
    write_pictured(bytes, length, end_line);
  else
    write_once(output_stream::standard_output, bytes, length, end_line);
  check_break();
}

}  // namespace

void start_console() {
  output_is_terminal = standard_output_is_terminal();
  // A terminal shows each line as it is made; anything else reads the lines only as
  // bytes, and gets them a file at a time.
  if (!output_is_terminal) start_gathering();
}

void console_write_gathered() {
  write_gathered();
  check_break();
}

bool console_is_terminal() {
  return output_is_terminal;
}

void console_show(const char* bytes, std::size_t length) {
  show(bytes, length, false);
}

void console_show_line(const char* bytes, std::size_t length) {
  if (length == 0) return;
  if (active_options().trims_console_lines())
    length = length_without_trailing_spaces(bytes, length);
  show(bytes, length, true);
}

}  // namespace litscan::classic
