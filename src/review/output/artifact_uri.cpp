#include "review/output/artifact_uri.h"

namespace litscan::review {

namespace {

bool is_kept(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

void append_percent_encoded(std::string& out, std::string_view path) {
  constexpr char hex[] = "0123456789ABCDEF";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_kept(byte)) {
      out.push_back(c);
    } else {
      const char code[] = {'%', hex[byte >> 4], hex[byte & 0xF]};
      out.append(code, sizeof code);
    }
  }
}

void append_artifact_location(std::string& out, std::string_view root_path) {
  // The encoded URI holds no byte that a JSON string must escape. A root path is
  // never absolute, so the log tells nothing of where the root is.
  out.append("{\"uri\":\"");
  append_percent_encoded(out, root_path);
  out.append("\",\"uriBaseId\":\"SRCROOT\"}");
}

}  // namespace litscan::review
