#include "review/output/control_pictures.h"

namespace litscan::review {

namespace {

// The UTF-8 of U+2400 + code (E2 90 80 + code) and of U+2421 and U+FFFD.
void append_picture(std::string& out, unsigned char code) {
  const char picture[] = {'\xE2', '\x90', static_cast<char>(0x80 + code)};
  out.append(picture, sizeof picture);
}
constexpr char delete_picture[] = "\xE2\x90\xA1";
constexpr char replacement[] = "\xEF\xBF\xBD";

}  // namespace

void append_with_control_pictures(std::string& out, std::string_view utf8) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // A C1 control is C2 80 to C2 9F in UTF-8.
    const bool c1 = c == 0xC2 && i + 1 < utf8.size() &&
                    static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
    if (c >= 0x20 && c != 0x7F && !c1) continue;
    out.append(utf8.data() + run, i - run);
    if (c1) {
      out.append(replacement, 3);
      ++i;
    } else if (c == 0x7F) {
      out.append(delete_picture, 3);
    } else {
      append_picture(out, c);
    }
    run = i + 1;
  }
  out.append(utf8.data() + run, utf8.size() - run);
}

}  // namespace litscan::review
