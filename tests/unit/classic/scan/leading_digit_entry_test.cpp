// The leading-digit test's whole-line pass must give what splitting the line and looking
// at each entry gives, for every line: random lines over the bytes that matter.
#include "classic/scan/leading_digit_entry.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "classic/scan/line_splitter.h"

namespace litscan::classic {
namespace {

bool numeric_by_split(const char* text) {
  token_table table;
  split_line(text, table);
  for (std::size_t i = 0; i < table.filled; ++i) {
    const std::string_view entry = table.entry(i);
    if (entry.empty()) continue;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(entry[0]) ||
        ((entry[0] == '+' || entry[0] == '-') && entry.size() > 1 && digit(entry[1])))
      return true;
  }
  return false;
}

TEST(LeadingDigitEntry, AgreesWithTheSplitOnRandomLines) {
  // Delimiters, signs, digits and other characters, spaces weighted up; short
  // alphabets make lines of more than 33 tokens common too.
  const std::string_view alphabets[] = {"   (,+-05A.)", " ,A", " (+-1", "AAAA 9-,"};
  std::mt19937 random(20261222);
  for (const std::string_view alphabet : alphabets) {
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int line = 0; line < 50000; ++line) {
      char text[split_text_length];
      for (char& c : text) c = alphabet[pick(random)];
      ASSERT_EQ(has_leading_digit_entry(text), numeric_by_split(text))
          << std::string_view(text, split_text_length);
    }
  }
}

TEST(LeadingDigitEntry, OnlyTheFirst32EntriesCount) {
  // 33 empty entries (",") push the literal to token 35, beyond the table.
  char beyond[split_text_length];
  std::fill(std::begin(beyond), std::end(beyond), ' ');
  for (int i = 0; i < 34; ++i) beyond[i] = ',';
  beyond[34] = '7';
  EXPECT_FALSE(has_leading_digit_entry(beyond));
  beyond[33] = '7';  // now token 34 is "77": still beyond
  EXPECT_FALSE(has_leading_digit_entry(beyond));
  beyond[32] = '7';  // token 33, entry 32: counted
  EXPECT_TRUE(has_leading_digit_entry(beyond));
}

}  // namespace
}  // namespace litscan::classic
