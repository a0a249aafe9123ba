#include "review/output/text_escaping.h"

#include "common/control_pictures.h"

namespace litscan::review {

void append_with_control_pictures(std::string& out, std::string_view utf8) {
  if (!needs_pictures(utf8.data(), utf8.size())) {
    out.append(utf8);
    return;
  }
  char pictured[1024];
  std::size_t consumed = 0;
  while (consumed < utf8.size()) {
    const std::size_t used = picture_control_bytes(utf8.data() + consumed, utf8.size() - consumed,
                                                   consumed, pictured, sizeof pictured);
    out.append(pictured, used);
  }
}

}  // namespace litscan::review
