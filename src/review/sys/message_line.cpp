#include "review/sys/message_line.h"

#include <string>

#include "review/sys/write_all.h"

namespace litscan::review {

void write_message_line(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line.append(text).push_back('\n');
  (void)write_all(standard_error, line);
}

}  // namespace litscan::review
