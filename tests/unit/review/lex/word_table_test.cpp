// The rule words: found in any case of ASCII letters, and nothing else found.
#include "review/lex/word_table.h"

#include <gtest/gtest.h>

#include <string>

#include "common/ascii.h"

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

TEST(WordTable, EveryByteOfATableWordCounts) {
  // Words of every length, words alike at their start or their end, and words with a
  // hyphen, whose one-bit case fold would be a carriage return.
  const char* const words[] = {
      "TO",        "IF",         "END",          "THEN",          "THAN",          "WRITE",
      "WHILE",     "END-IF",     "PERFORM",      "END-EXEC",      "DEBUGGING",     "REPLACING",
      "RETURNING", "CHARACTERS", "END-EVALUATE", "DECIMAL-POINT", "IDENTIFICATION"};
  // Bytes that stand for no letter in any case: controls, a digit, a hyphen, the 20h
  // bit of a hyphen, and bytes of non-ASCII characters.
  const char others[] = {'\0', '\r', '0', '-', '\x80', '\xC9', '\xE9'};
  for (const std::string word : words) {
    const word_info info = look_up_word(word);
    ASSERT_TRUE(info.id != word_id::other || info.opens_expression) << word;
    for (std::size_t i = 0; i < word.size(); ++i) {
      std::string changed = word;
      changed[i] = static_cast<char>(word[i] ^ 0x20);
      const word_info other_case = look_up_word(changed);
      if (is_ascii_letter(word[i])) {
        EXPECT_EQ(other_case.id, info.id) << changed;
        EXPECT_EQ(other_case.opens_expression, info.opens_expression) << changed;
      } else {
        EXPECT_EQ(other_case.id, word_id::other) << changed;
        EXPECT_FALSE(other_case.opens_expression) << changed;
      }
      for (const char other : others) {
        if (other == word[i]) continue;
        changed[i] = other;
        const word_info not_found = look_up_word(changed);
        EXPECT_EQ(not_found.id, word_id::other) << changed;
        EXPECT_FALSE(not_found.opens_expression) << changed;
      }
    }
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
