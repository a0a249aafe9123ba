/*
 * Reduces isatty to a bool; its 0, given on failure, is false.
 */
#include "review/sys/terminal.h"

#include <unistd.h>

namespace litscan::review {

bool is_terminal(int descriptor) {
  return isatty(descriptor) == 1;
}

}  // namespace litscan::review
