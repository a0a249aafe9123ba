// Splitting columns 7 to 72 into the token table: a run of spaces, a single "(" and
// a single "," delimit; the first token is dropped; entries keep 32 characters of
// their token and tokens after the 33rd are not kept.
#include "classic/scan/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::classic::testing {
namespace {

// The 32 entries of a split of text (columns 7 onward, padded to 66), each as the
// characters it keeps.
std::vector<std::string> entries_of(std::string text) {
  text.resize(split_text_length, ' ');
  token_table table;
  split_line(text.data(), table);
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < token_entries; ++i) entries.emplace_back(table.entry(i));
  return entries;
}

// The expected entries, the rest of the 32 empty.
std::vector<std::string> expect(std::vector<std::string> leading) {
  leading.resize(token_entries);
  return leading;
}

TEST(LineSplitter, Entries) {
  const std::string long_token(40, 'L');
  std::string many;
  for (int i = 0; i < 33; ++i) many += static_cast<char>('A' + i % 26) + std::string(" ");
  const struct {
    const char* title;
    std::string text;  // from column 7
    std::vector<std::string> expected;
  } cases[] = {
      {"MOVE A, 1 TO B", "     MOVE A, 1 TO B", expect({"MOVE", "A", "", "1", "TO", "B"})},
      {"MOVE A,1 TO B", "     MOVE A,1 TO B", expect({"MOVE", "A", "1", "TO", "B"})},
      {"TBL(1)", "     MOVE TBL(1) TO W", expect({"MOVE", "TBL", "1)", "TO", "W"})},
      {"TBL (1)", "     MOVE TBL (1) TO W", expect({"MOVE", "TBL", "", "1)", "TO", "W"})},
      {"\"(\" then a space", " A ( B", expect({"A", "", "", "B"})},
      {"two \"(\" in a row", " A((B", expect({"A", "", "B"})},
      {"text in column 7 is the dropped token", "-    1 TO Y", expect({"1", "TO", "Y"})},
      {"a word from column 7 is dropped", "PROCEDURE DIVISION.", expect({"DIVISION."})},
      {"other characters belong to tokens", " A.B;C:D\"E'F)G", expect({"A.B;C:D\"E'F)G"})},
      {"a blank line has no entries", "", expect({})},
      {"a token longer than 32 is cut", " " + long_token + " X",
       expect({long_token.substr(0, 32), "X"})},
      {"tokens after the 33rd are not kept", " " + many,
       [&] {
         std::vector<std::string> first;
         for (int i = 0; i < 32; ++i) first.emplace_back(1, static_cast<char>('A' + i % 26));
         return first;
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(entries_of(c.text), c.expected) << c.title;
}

TEST(LineSplitter, CursorStopsEarlyWithTheSameEntries) {
  std::string text = "     MOVE TBL (1), 2 TO W-A(3).";
  text.resize(split_text_length, ' ');
  token_table full;
  split_line(text.data(), full);
  token_table stepped;
  token_cursor cursor(text.data(), stepped);
  ASSERT_TRUE(cursor.next_entry());
  ASSERT_TRUE(cursor.next_entry());
  EXPECT_EQ(stepped.entry(0), "MOVE");
  EXPECT_EQ(stepped.entry(1), "TBL");
  while (cursor.next_entry()) {
  }
  for (std::size_t i = 0; i < token_entries; ++i) EXPECT_EQ(stepped.entry(i), full.entry(i)) << i;
}

}  // namespace
}  // namespace litscan::classic::testing
