#include "classic/scan/leading_digit_entry.h"

#include <cstdint>

#include "classic/scan/line_splitter.h"
#include "common/ascii.h"

namespace litscan::classic {

namespace {

// An entry led by a digit, or by a sign and a digit.
bool is_leading_digit_entry(std::string_view entry) {
  if (entry.empty()) return false;
  return is_ascii_digit(entry[0]) ||
         ((entry[0] == '+' || entry[0] == '-') && entry.size() > 1 && is_ascii_digit(entry[1]));
}

// The plain rule: split the line and look at each entry in turn.
bool has_leading_digit_entry_by_split(const char* text) {
  token_table table;
  split_line(text, table);
  for (std::size_t i = 0; i < table.filled; ++i)
    if (is_leading_digit_entry(table.entry(i))) return true;
  return false;
}

struct token_starts {
  unsigned count = 0;    // tokens that start after the first one
  bool numeric = false;  // one of them is led by a digit, or a sign and a digit
};

// One step of the whole-line pass at position p, with the bytes before, at and
// after p. Byte-wide values throughout keep sixteen positions in one vector register.
inline void look_at(std::uint8_t prev, std::uint8_t cur, std::uint8_t next, std::uint8_t& count,
                    std::uint8_t& numeric) {
  const std::uint8_t starts = (prev == '(') | (prev == ',') | ((prev == ' ') & (cur != ' '));
  // The digit test as one unsigned compare, which vectorises.
  const std::uint8_t digit = static_cast<std::uint8_t>(cur - '0') < 10;
  const std::uint8_t signed_digit =
      ((cur == '+') | (cur == '-')) & (static_cast<std::uint8_t>(next - '0') < 10);
  count = static_cast<std::uint8_t>(count + starts);
  numeric |= starts & (digit | signed_digit);
}

// A token starts at p >= 1 right after "(" or ",", or where a run of spaces ends
// (an empty token starts at a delimiter). The pass has no early exit, so the
// compiler can test 16 positions at a time.
token_starts find_token_starts(const char* text) {
  const auto* t = reinterpret_cast<const unsigned char*>(text);
  constexpr std::size_t last = split_text_length - 1;
  std::uint8_t count = 0, numeric = 0;
  for (std::size_t p = 1; p < last; ++p) look_at(t[p - 1], t[p], t[p + 1], count, numeric);
  look_at(t[last - 1], t[last], ' ', count, numeric);  // nothing of the line follows it
  return {count, numeric != 0};
}

}  // namespace

bool has_leading_digit_entry(const char* text) {
  const token_starts starts = find_token_starts(text);
  // With more than 32 tokens behind the first, only the first 32 are entries.
  if (starts.count > token_entries) return has_leading_digit_entry_by_split(text);
  return starts.numeric;
}

}  // namespace litscan::classic
