/*
 * Sends bytes to one of the two output streams with a single writev, or passes those for standard
 * output to gather once gathering is on.
 */
#include "classic/runtime/output_streams.h"

#include <sys/uio.h>
#include <unistd.h>

#include "classic/runtime/gathered_output.h"

namespace litscan::classic {

namespace {

constexpr char line_end[2] = {'\r', '\n'};

int descriptor_of(output_stream stream) {
  return stream == output_stream::standard_output ? STDOUT_FILENO : STDERR_FILENO;
}

}  // namespace

bool standard_output_is_terminal() {
  return isatty(STDOUT_FILENO) == 1;
}

void write_once(output_stream stream, const char* bytes, std::size_t length, bool end_line) {
  if (is_gathering()) {
    if (stream == output_stream::standard_output) return gather(bytes, length, end_line);
    // Standard error may be the same pipe or file: what was gathered goes first.
    write_gathered();
  }
  // Text and CR LF go out in one call, so no second write is needed for the line end; without
  // end_line only the first part is passed.
  iovec parts[2] = {{const_cast<char*>(bytes), length}, {const_cast<char*>(line_end), 2}};
  const ssize_t ignored = writev(descriptor_of(stream), parts, end_line ? 2 : 1);
  (void)ignored;
}

}  // namespace litscan::classic
