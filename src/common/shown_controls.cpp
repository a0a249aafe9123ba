#include "common/shown_controls.h"

#include <cstring>

#include "common/ascii.h"
#include "common/byte_runs.h"

namespace litscan {

namespace {

// A control character found at a place of the text: its code point and its length
// in bytes; length 0 when the place holds none.
struct found_control {
  std::uint32_t code = 0;
  std::size_t length = 0;
};

bool in_range(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The format controls, all of three UTF-8 bytes E2 80 xx or E2 81 xx.
bool is_format_control_tail(unsigned char second, unsigned char third) {
  if (second == 0x80) return in_range(third, 0x8B, 0x8F) || in_range(third, 0xAA, 0xAE);
  return second == 0x81 && (in_range(third, 0xA0, 0xA4) || in_range(third, 0xA6, 0xA9));
}

// The control character that begins at i, if any. Only its well-formed UTF-8 form
// counts: any other byte is left as it is.
found_control control_at(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) -> unsigned char {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
  };
  const unsigned char lead = byte(0);
  if (lead < 0x20 || lead == 0x7F) return {lead, 1};
  if (lead == 0xC2 && in_range(byte(1), 0x80, 0x9F)) return {byte(1), 2};
  if (lead == 0xD8 && byte(1) == 0x9C) return {0x061C, 2};
  if (lead == 0xE2 && is_format_control_tail(byte(1), byte(2)))
    return {0x2000u | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu), 3};
  if (lead == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return {0xFEFF, 3};
  return {};
}

// The length, in whole words of eight bytes, of the run of printable ASCII bytes
// (20h to 7Eh) at the start of bytes: a word passes when no byte of it is below 20h
// (control_byte_marks), none has its top bit, and none is 7Fh, which alone of the
// rest carries into its top bit when 01h is added to every byte.
std::size_t printable_ascii_run(const char* bytes, std::size_t length) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t tops = ones * 0x80;
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= length; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    if (((word | (word + ones)) & tops) != 0 || control_byte_marks(word) != 0) break;
  }
  return i;
}

// True for a byte that may begin a control character.
bool may_begin_control(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0xC2 || byte == 0xD8 || byte == 0xE2 ||
         byte == 0xEF;
}

void append_three_bytes(std::string& out, std::uint32_t code) {
  out.push_back(static_cast<char>(0xE0u | code >> 12));
  out.push_back(static_cast<char>(0x80u | (code >> 6 & 0x3Fu)));
  out.push_back(static_cast<char>(0x80u | (code & 0x3Fu)));
}

void append_shown(std::string& out, std::uint32_t code, control_form form) {
  const bool c0_or_del = code < 0x20 || code == 0x7F;
  if (form == control_form::pictures) {
    append_three_bytes(out, !c0_or_del ? 0xFFFDu : code == 0x7F ? 0x2421u : 0x2400u + code);
    return;
  }
  if (c0_or_del) {
    const char escape[] = {'\\', 'x', lower_hex_digit(code >> 4), lower_hex_digit(code)};
    out.append(escape, sizeof escape);
    return;
  }
  const char escape[] = {'\\',
                         'u',
                         '{',
                         lower_hex_digit(code >> 12),
                         lower_hex_digit(code >> 8),
                         lower_hex_digit(code >> 4),
                         lower_hex_digit(code),
                         '}'};
  out.append(escape, sizeof escape);
}

}  // namespace

bool holds_controls(std::string_view utf8) {
  // Shown texts are mostly printable ASCII: eight such bytes are passed over at once,
  // and the byte test below starts at the first word that may hold a control.
  std::size_t i = printable_ascii_run(utf8.data(), utf8.size());
  for (; i < utf8.size(); ++i)
    if (may_begin_control(static_cast<unsigned char>(utf8[i])) && control_at(utf8, i).length != 0)
      return true;
  return false;
}

void append_with_controls_shown(std::string& out, std::string_view utf8, control_form form) {
  // Runs without a control go in whole.
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const found_control control = may_begin_control(static_cast<unsigned char>(utf8[i]))
                                      ? control_at(utf8, i)
                                      : found_control{};
    if (control.length == 0) {
      ++i;
      continue;
    }
    out.append(utf8.data() + run, i - run);
    append_shown(out, control.code, form);
    i += control.length;
    run = i;
  }
  out.append(utf8.data() + run, utf8.size() - run);
}

}  // namespace litscan
