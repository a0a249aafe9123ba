// Card columns of lines read as UTF-8: one column a character, two for a wide one,
// TABs to the next tab stop.
#include "review/read/card_columns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "review/read/wide_characters.h"

namespace litscan::review {
namespace {

using columns = std::vector<std::uint32_t>;

TEST(ReviewCardColumns, PlainTextHasNoMap) {
  columns map{7};
  EXPECT_FALSE(map_card_columns("MOVE 1 TO X.", map));
  EXPECT_TRUE(map.empty());
}

TEST(ReviewCardColumns, EachCharacterTakesOneColumnAWideOneTwo) {
  struct map_case {
    const char* title;
    std::string text;
    columns map;
  };
  const map_case cases[] = {
      {"an accented letter, a TAB, a euro sign",
       "\xC3\xA9\tX\xE2\x82\xAC",
       {1, 1, 2, 9, 10, 10, 10, 11}},
      {"a wide character, then its tab stop",
       "\xE6\x97\xA5\xE6\x97\xA5\tX",
       {1, 1, 1, 3, 3, 3, 5, 9, 10}},
      {"seven wide characters and a TAB: the TAB starts in column 15",
       "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\tX",
       {1, 1, 1, 3, 3, 3, 5, 5, 5, 7, 7, 7, 9, 9, 9, 11, 11, 11, 13, 13, 13, 15, 17, 18}},
      {"a full-width letter and a half-width katakana",
       "\xEF\xBC\xA1\xEF\xBD\xB1",
       {1, 1, 1, 3, 3, 3, 4}},
      {"a byte that begins no character takes one column", "A\xFF\xC3\xA9", {1, 2, 3, 3, 4}},
  };
  for (const map_case& c : cases) {
    columns map;
    ASSERT_TRUE(map_card_columns(c.text, map)) << c.title;
    EXPECT_EQ(map, c.map) << c.title;
  }
}

// Runs of plain ASCII are numbered eight bytes at a time: an accented letter or a
// TAB at every place of a long line, first and last byte of a word alike, leaves
// the columns before and after it as a byte-by-byte count gives them.
TEST(ReviewCardColumns, ACharacterAtAnyPlaceOfALongLine) {
  const std::string plain = "       MOVE WS-AMOUNT-01 TO WS-TOTAL-02 OF THE RECORD.";
  for (const std::string inserted : {"\xC3\xA9", "\t", "\xC3\xA9\t"}) {
    for (std::size_t at = 0; at <= plain.size(); ++at) {
      const std::string text = "\xC3\xA9" + plain.substr(0, at) + inserted + plain.substr(at);
      columns expected;
      std::uint32_t column = 1;
      for (std::size_t i = 0; i < text.size(); ++i) {
        expected.push_back(column);
        if (text[i] == '\t')
          column = column_after_tab(column);
        else if (text[i] != '\xC3')  // the first byte of the accented letter
          ++column;
      }
      expected.push_back(column);
      columns map;
      ASSERT_TRUE(map_card_columns(text, map)) << at;
      EXPECT_EQ(map, expected) << at;
    }
  }
}

TEST(ReviewWideCharacters, EdgesOfTheWideRanges) {
  struct width_case {
    char32_t code_point;
    bool wide;
  };
  const width_case cases[] = {
      {U'A', false},      {0x10FF, false},   {0x1100, true},  {0x115F, true},  {0x1160, false},
      {U'\u00E9', false}, {0x20AC, false},   {0x2FFB, true},  {0x2FFC, true},  {0x2FFF, true},
      {0x3000, true},     {0x303E, true},    {0x303F, false}, {0x31EF, true},  {0x4E00, true},
      {0xFF01, true},     {0xFF60, true},    {0xFF61, false}, {0xFFE0, true},  {0xFFE6, true},
      {0xFFE7, false},    {0x1F600, true},   {0x2EBF0, true}, {0x2EE5D, true}, {0x3FFFD, true},
      {0x3FFFE, false},   {0x10FFFF, false},
  };
  for (const width_case& c : cases)
    EXPECT_EQ(is_wide_character(c.code_point), c.wide) << std::hex << unsigned(c.code_point);
}

}  // namespace
}  // namespace litscan::review
