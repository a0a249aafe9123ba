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

}  // namespace
}  // namespace litscan::review
