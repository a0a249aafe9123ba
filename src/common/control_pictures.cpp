#include "common/control_pictures.h"

namespace litscan {

namespace {

// True for the second byte of the UTF-8 form of a C1 control (C2 80 to C2 9F).
bool is_c1_trail(unsigned char b) {
  return (b & 0xE0u) == 0x80u;
}

// True when the two bytes at i are the UTF-8 form of a C1 control.
bool is_c1_control(const char* bytes, std::size_t length, std::size_t i) {
  return static_cast<unsigned char>(bytes[i]) == 0xC2u && i + 1 < length &&
         is_c1_trail(static_cast<unsigned char>(bytes[i + 1]));
}

// Puts a character of three UTF-8 bytes.
void put_three(unsigned code_point, char* out) {
  out[0] = static_cast<char>(0xE0u | (code_point >> 12));
  out[1] = static_cast<char>(0x80u | ((code_point >> 6) & 0x3Fu));
  out[2] = static_cast<char>(0x80u | (code_point & 0x3Fu));
}

}  // namespace

bool needs_pictures(const char* bytes, std::size_t length) {
  bool found = false;
  for (std::size_t i = 0; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    found |= b < 0x20 || b == 0x7F || is_c1_control(bytes, length, i);
  }
  return found;
}

std::size_t picture_control_bytes(const char* bytes, std::size_t length, std::size_t& consumed,
                                  char* out, std::size_t room) {
  std::size_t used = 0;
  std::size_t i = 0;
  while (i < length) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (is_c1_control(bytes, length, i)) {
      // Some terminals act on C1 controls (U+009B is CSI): shown as U+FFFD instead.
      if (used + 3 > room) break;
      put_three(0xFFFDu, out + used);
      used += 3;
      i += 2;
    } else if (b < 0x20 || b == 0x7F) {
      if (used + 3 > room) break;
      put_three(b == 0x7F ? 0x2421u : 0x2400u + b, out + used);
      used += 3;
      ++i;
    } else {
      if (used + 1 > room) break;
      out[used++] = bytes[i++];
    }
  }
  consumed += i;
  return used;
}

}  // namespace litscan
