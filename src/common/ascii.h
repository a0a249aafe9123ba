#pragma once
// The ASCII character tests and cases that both runs use. They never depend on the
// locale: bytes above 7Fh are no digit, no letter and keep their case.

namespace litscan {

// True for the digits 0-9.
constexpr bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}

// True for the letters A-Z and a-z.
constexpr bool is_ascii_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// c with the letters a-z made upper case; every other byte as it is.
constexpr char ascii_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// c with the letters A-Z made lower case; every other byte as it is.
constexpr char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The hexadecimal digit of a value 0-15, lower case ("0123456789abcdef").
constexpr char lower_hex_digit(unsigned value) {
  return "0123456789abcdef"[value & 0xFu];
}

// The hexadecimal digit of a value 0-15, upper case ("0123456789ABCDEF").
constexpr char upper_hex_digit(unsigned value) {
  return "0123456789ABCDEF"[value & 0xFu];
}

}  // namespace litscan
