/*
 * Asks sysconf for the online processor count and turns its -1 for a failure into 1.
 */
#include "review/sys/processors.h"

#include <unistd.h>

namespace litscan::review {

unsigned online_processors() {
  const long count = sysconf(_SC_NPROCESSORS_ONLN);
  return count >= 1 ? static_cast<unsigned>(count) : 1;
}

}  // namespace litscan::review
