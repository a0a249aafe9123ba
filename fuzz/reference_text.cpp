// The reference lexer's reading of characters and numbers, written apart from the
// tool's own.
#include <algorithm>
#include <string>
#include <string_view>

#include "reference_tokens.h"
#include "review/read/wide_characters.h"

namespace reference {

namespace {

// The code point of one well-formed UTF-8 character.
char32_t code_point(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead;
  // The mask strips the length marker from the lead byte: E3 81 82 starts as 3, then becomes C1
  // and 3042 hex.
  char32_t cp = lead & (bytes.size() == 2 ? 0x1f : bytes.size() == 3 ? 0x0f : 0x07);
  for (std::size_t k = 1; k < bytes.size(); ++k)
    cp = cp << 6 | (static_cast<unsigned char>(bytes[k]) & 0x3f);
  return cp;
}

}  // namespace

// The characters are views into text, so its bytes must outlive the result.
card_line card_characters(std::string_view text) {
  card_line out;
  std::uint32_t card = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t size = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    // A character cut short by the end of the text keeps just the bytes present.
    if (i + size > text.size()) size = text.size() - i;
    const std::string_view bytes = text.substr(i, size);
    out.chars.push_back({bytes, card});
    // A TAB starting in columns 1 to 8 leads to 9, one in column 9 to 17.
    if (bytes == "\t")
      card = (card - 1) / 8 * 8 + 9;
    else
      card += litscan::review::is_wide_character(code_point(bytes)) ? 2 : 1;
    i += size;
  }
  out.card_end = card;
  return out;
}

bool is_numeric(std::string_view word) {
  std::string w(word);
  const std::size_t commas = static_cast<std::size_t>(std::count(w.begin(), w.end(), ','));
  if (commas > 1 || (commas == 1 && w.find('.') != std::string::npos)) return false;
  if (commas == 1) w[w.find(',')] = '.';
  std::size_t k = 0;
  // Moves the shared k past a run of digits and returns its length, possibly 0.
  auto digits = [&] {
    const std::size_t from = k;
    while (k < w.size() && w[k] >= '0' && w[k] <= '9') ++k;
    return k - from;
  };
  if (k < w.size() && (w[k] == '+' || w[k] == '-')) ++k;
  const std::size_t whole = digits();
  if (k == w.size()) return whole > 0;
  // An exponent needs a point before it: 1E5 stops here, 1.0E5 goes on.
  if (w[k] != '.') return false;
  ++k;
  // Digits must follow the point but need not precede it: .5 passes, 5. fails.
  if (digits() == 0) return false;
  if (k == w.size()) return true;
  if (w[k] != 'E' && w[k] != 'e') return false;
  ++k;
  if (k < w.size() && (w[k] == '+' || w[k] == '-')) ++k;
  return digits() > 0 && k == w.size();
}

}  // namespace reference
