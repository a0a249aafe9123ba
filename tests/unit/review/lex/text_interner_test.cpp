// Normalised line texts numbered once each, however often and however spaced.
#include "review/lex/text_interner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

TEST(TextInterner, EqualAfterNormalisingGetsOneNumber) {
  text_interner texts;
  const text_interner::number first = texts.add("MOVE 1 TO X.");
  EXPECT_EQ(texts.add("  MOVE\t1   TO X.  "), first);
  EXPECT_EQ(texts.add("MOVE \t 1 TO\tX."), first);
  EXPECT_EQ(texts.text(first), "MOVE 1 TO X.");
}

TEST(TextInterner, DifferentTextsGetDifferentNumbers) {
  text_interner texts;
  const std::vector<std::string> areas = {"", "A", "a", "A B", "AB", "A,B", "A;B", "MOVE 1 TO X."};
  std::vector<text_interner::number> numbers;
  for (const std::string& area : areas) numbers.push_back(texts.add(area));
  for (std::size_t i = 0; i < areas.size(); ++i) {
    EXPECT_EQ(numbers[i], i) << areas[i];
    EXPECT_EQ(texts.text(numbers[i]), areas[i]);
  }
}

TEST(TextInterner, KeepsEveryTextAcrossGrowth) {
  // Many more texts than the first table holds, each added twice.
  text_interner texts;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 5000; ++i) {
      const std::string area = " MOVE " + std::to_string(i) + "  TO X. ";
      EXPECT_EQ(texts.add(area), static_cast<text_interner::number>(i));
    }
  EXPECT_EQ(texts.text(4321), "MOVE 4321 TO X.");
}

TEST(TextInterner, ClearForgetsTextsOfThePreviousFile) {
  text_interner texts;
  for (int i = 0; i < 300; ++i) texts.add(std::to_string(i));
  texts.clear();
  EXPECT_EQ(texts.add("299"), 0u);
  EXPECT_EQ(texts.add("0"), 1u);
  EXPECT_EQ(texts.add("299"), 0u);
  EXPECT_EQ(texts.text(1), "0");
}

// The normalised form, the plain way: blanks folded byte by byte.
std::string normalised(const std::string& area) {
  std::string out;
  bool space_owed = false;
  for (const char c : area) {
    if (c == ' ' || c == '\t') {
      space_owed = !out.empty();
      continue;
    }
    if (space_owed) out += ' ';
    space_owed = false;
    out += c;
  }
  return out;
}

TEST(TextInterner, NormalisesWordsAndBlanksAtEveryPlaceOfAWord) {
  // Words and runs of blanks of every length up to past two words of eight bytes,
  // so that blanks fall at each place of a word and past its end.
  const char bytes[] = {'A', 'b', ' ', '\t', '\x1A', '\xC3', '\xA9', '\0'};
  std::uint32_t state = 12345;
  for (int round = 0; round < 3000; ++round) {
    text_interner texts;
    std::string area;
    const std::size_t size = static_cast<std::size_t>(round % 40);
    for (std::size_t i = 0; i < size; ++i) {
      state = state * 1103515245u + 12345u;
      area += bytes[(state >> 16) % sizeof bytes];
    }
    EXPECT_EQ(texts.text(texts.add(area)), normalised(area)) << round;
  }
}

TEST(TextInterner, PiecesAreNormalisedAsOneText) {
  const struct {
    std::vector<std::string> pieces;  // a mark between each two
    std::string text;
  } cases[] = {
      {{"MOVE ", " TO X."}, "MOVE \x1A TO X."},
      {{"MOVE", "TO X."}, "MOVE\x1ATO X."},
      {{"  ", "  "}, "\x1A"},
      {{"", "", ""}, "\x1A\x1A"},
      {{"\t A  ", "  \t", "B \t"},
       "A \x1A \x1A"
       "B"},
      {{"LONGER-THAN-EIGHT   ", "\tLONGER-THAN-EIGHT-TOO  "},
       "LONGER-THAN-EIGHT \x1A LONGER-THAN-EIGHT-TOO"},
  };
  for (const auto& c : cases) {
    text_interner texts;
    std::size_t most = 0;
    for (const std::string& piece : c.pieces) most += piece.size() + 1;
    texts.start(most);
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      if (i > 0) texts.append_mark('\x1A');
      texts.append(c.pieces[i]);
    }
    const text_interner::number n = texts.finish();
    EXPECT_EQ(texts.text(n), c.text);
    EXPECT_EQ(texts.add(c.text), n);
  }
}

}  // namespace
}  // namespace litscan::review
