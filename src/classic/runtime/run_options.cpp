#include "classic/runtime/run_options.h"

#include <cstring>

#include "common/ascii.h"

namespace litscan::classic {

run_options::run_options() : letters{} {
  letters['A' - 'A'] = 0b11;
  for (char letter : {'F', 'H', 'N', 'O', 'V'}) letters[letter - 'A'] = 0b1;
  letters['S' - 'A'] = 0b10;
}

void run_options::set(char letter, int bit, bool on) {
  const auto mask = static_cast<std::uint8_t>(1u << bit);
  std::uint8_t& byte = letters[letter - 'A'];
  byte = on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

namespace {

// Reads "/" followed by letters, each with a decimal number; accepted, no effect.
bool skip_slash_item(std::string_view text, std::size_t& i) {
  ++i;
  bool any = false;
  while (i < text.size() && is_ascii_letter(text[i])) {
    ++i;
    if (i >= text.size() || !is_ascii_digit(text[i])) return false;
    while (i < text.size() && is_ascii_digit(text[i])) ++i;
    any = true;
  }
  return any;
}

// Reads "+" or "-" and what follows it.
bool apply_sign_item(std::string_view text, std::size_t& i, run_options& options) {
  const bool on = text[i] == '+';
  ++i;
  if (i >= text.size()) return false;
  const char c = text[i++];
  const bool bit_follows = i < text.size() && text[i] >= '0' && text[i] <= '7';
  // A digit names a program switch, and "D" without a bit the debugging-lines flag:
  // both are accepted and have no effect.
  if (is_ascii_digit(c) || (ascii_upper(c) == 'D' && !bit_follows)) return true;
  if (!is_ascii_letter(c)) return false;
  const int bit = bit_follows ? text[i++] - '0' : 0;
  options.set(ascii_upper(c), bit, on);
  return true;
}

}  // namespace

bool apply_option_items(std::string_view text, run_options& options) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == ',' || c == '(' || c == ')') {
      ++i;
    } else if (c == '+' || c == '-') {
      if (!apply_sign_item(text, i, options)) return false;
    } else if (c == '/') {
      if (!skip_slash_item(text, i)) return false;
    } else {
      return false;
    }
  }
  return true;
}

run_options& active_options() {
  static run_options options;
  return options;
}

}  // namespace litscan::classic
