// The rule words: found in any case of ASCII letters, and nothing else found.
#include "review/lex/word_table.h"

#include <gtest/gtest.h>

#include <string>

namespace litscan::review {
namespace {

struct word_case {
  const char* word;
  word_id id;
  bool opens_expression;
};

TEST(WordTable, FindsEachRuleWordInAnyCase) {
  const word_case cases[] = {
      {"PROCEDURE", word_id::procedure, false},
      {"procedure", word_id::procedure, false},
      {"Division", word_id::division, false},
      {"IDENTIFICATION", word_id::identification, false},
      {"ID", word_id::id, false},
      {"END", word_id::end, false},
      {"PROGRAM", word_id::program, false},
      {"exec", word_id::exec, false},
      {"END-EXEC", word_id::end_exec, false},
      {"COPY", word_id::copy, false},
      {"REPLACE", word_id::replace, false},
      {"PERFORM", word_id::perform, true},
      {"THRU", word_id::thru, true},
      {"through", word_id::through, true},
      {"TIMES", word_id::times, true},
      {"GO", word_id::go, false},
      {"TO", word_id::to, true},
      {"SECTION", word_id::section, false},
      {"FUNCTION", word_id::function, false},
      {"DEBUGGING", word_id::debugging, false},
      {"MODE", word_id::mode, false},
  };
  for (const word_case& c : cases) {
    const word_info info = look_up_word(c.word);
    EXPECT_EQ(info.id, c.id) << c.word;
    EXPECT_EQ(info.opens_expression, c.opens_expression) << c.word;
  }
}

TEST(WordTable, ExpressionWordsOpenExpressionsAndDriveNoRule) {
  for (const char* word : {"IF", "compute", "Move", "END-EVALUATE", "READ", "ZEROES", "WHEN"}) {
    const word_info info = look_up_word(word);
    EXPECT_EQ(info.id, word_id::other) << word;
    EXPECT_TRUE(info.opens_expression) << word;
  }
}

TEST(WordTable, OtherWordsAreNotFound) {
  // Near misses of table words, words of every length, and bytes that only a
  // locale-dependent case fold would match.
  for (const char* word : {"", "I", "PROCEDUR", "PROCEDURES", "W-RATE", "DIVISION.",
                           "IDENTIFICATIONX", "A-VERY-LONG-DATA-NAME-INDEED",
                           "\xC9"
                           "XEC",
                           "EX\xC9"
                           "C",
                           "G0", "T0", "1", "+"}) {
    const word_info info = look_up_word(word);
    EXPECT_EQ(info.id, word_id::other) << word;
    EXPECT_FALSE(info.opens_expression) << word;
  }
}

TEST(WordTable, OnlyAsciiLettersIgnoreCase) {
  // ASCII letters only: a dotless i or a long s is not an i or an s.
  EXPECT_EQ(look_up_word("D\xC4\xB1"
                         "VISION")
                .id,
            word_id::other);
  EXPECT_EQ(look_up_word("\xC5\xBF"
                         "ECTION")
                .id,
            word_id::other);
  EXPECT_EQ(look_up_word("sEcTiOn").id, word_id::section);
}

}  // namespace
}  // namespace litscan::review
