#include "review/sys/error_text.h"

#include <cstring>

namespace litscan::review {

std::string error_reason(int error) {
  // The GNU strerror_r, which may return a static text instead of filling buffer.
  char buffer[128];
  return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace litscan::review
