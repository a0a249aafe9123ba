// Normalised line texts, written whole or in pieces, kept under their numbers.
#include "review/lex/normalised_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

TEST(NormalisedTexts, BlanksAreFoldedAndCutAtTheEnds) {
  normalised_texts texts;
  const std::string areas[] = {"MOVE 1 TO X.", "  MOVE\t1   TO X.  ", "MOVE \t 1 TO\tX."};
  for (const std::string& area : areas) EXPECT_EQ(texts.text(texts.add(area)), "MOVE 1 TO X.");
}

TEST(NormalisedTexts, KeepsEachTextUnderItsNumberAcrossGrowth) {
  // Many more texts than the first buffer holds, each added twice.
  normalised_texts texts;
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 5000; ++i) {
      const std::string area = " MOVE " + std::to_string(i) + "  TO X. ";
      EXPECT_EQ(texts.add(area), static_cast<normalised_texts::number>(round * 5000 + i));
    }
  EXPECT_EQ(texts.text(4321), "MOVE 4321 TO X.");
  EXPECT_EQ(texts.text(9321), "MOVE 4321 TO X.");
  const std::vector<std::string> areas = {"", "A", "a", "A B", "AB", "A,B", "A;B"};
  for (const std::string& area : areas) EXPECT_EQ(texts.text(texts.add(area)), area);
}

TEST(NormalisedTexts, ClearForgetsTextsOfThePreviousFile) {
  normalised_texts texts;
  for (int i = 0; i < 300; ++i) texts.add(std::to_string(i));
  texts.clear();
  EXPECT_EQ(texts.add("299"), 0u);
  EXPECT_EQ(texts.add("0"), 1u);
  EXPECT_EQ(texts.text(0), "299");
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

TEST(NormalisedTexts, NormalisesWordsAndBlanksAtEveryPlaceOfAWord) {
  // Words and runs of blanks of every length up to past two words of eight bytes,
  // so that blanks fall at each place of a word and past its end.
  const char bytes[] = {'A', 'b', ' ', '\t', '\x1A', '\xC3', '\xA9', '\0'};
  std::uint32_t state = 12345;
  for (int round = 0; round < 3000; ++round) {
    normalised_texts texts;
    std::string area;
    const std::size_t size = static_cast<std::size_t>(round % 40);
    for (std::size_t i = 0; i < size; ++i) {
      state = state * 1103515245u + 12345u;
      area += bytes[(state >> 16) % sizeof bytes];
    }
    EXPECT_EQ(texts.text(texts.add(area)), normalised(area)) << round;
  }
}

TEST(NormalisedTexts, AnAreaIsNormalisedOnlyWhenItIsItsOwnForm) {
  const struct {
    std::string area;
    bool normalised;
  } cases[] = {
      {"", true},
      {"MOVE 1 TO X.", true},
      {"ABCDEFGH IJKLMNOP Q", true},
      {"A  B", false},
      {"A\tB", false},
      {" A", false},
      {"A ", false},
      {"ABCDEFG  HIJ", false},        // two spaces across two words of eight bytes
      {"ABCDEFGHIJKLMNO  P", false},  // in the last bytes short of a word
      {"ABCDEFGHIJKLMNOPQ \tR", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(normalised_texts::is_normalised(c.area), c.normalised) << c.area;
  // Whatever it says of other areas, it says true only of its own form.
  const char bytes[] = {'A', '!', ' ', ' ', '\t', '\x1A'};
  std::uint32_t state = 54321;
  for (int round = 0; round < 3000; ++round) {
    std::string area;
    const std::size_t size = static_cast<std::size_t>(round % 40);
    for (std::size_t i = 0; i < size; ++i) {
      state = state * 1103515245u + 12345u;
      area += bytes[(state >> 16) % sizeof bytes];
    }
    if (normalised_texts::is_normalised(area)) {
      EXPECT_EQ(normalised(area), area) << round;
    }
  }
}

TEST(NormalisedTexts, PiecesAreNormalisedAsOneText) {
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
    normalised_texts texts;
    std::size_t most = 0;
    for (const std::string& piece : c.pieces) most += piece.size() + 1;
    texts.start(most);
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      if (i > 0) texts.append_mark('\x1A');
      texts.append(c.pieces[i]);
    }
    const normalised_texts::number n = texts.finish();
    EXPECT_EQ(texts.text(n), c.text);
  }
}

}  // namespace
}  // namespace litscan::review
