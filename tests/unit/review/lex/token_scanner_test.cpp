// The token scanner tests a word's bytes eight in a row without a test of the text's
// end: what decides a word's end (a period, a decimal comma, a quote after a prefix,
// the end of the text) must decide it wherever in the word it stands.
#include "review/lex/token_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

// A token as "W BEGIN-END" for a word, "S BEGIN-QUOTE" for a string, "P BEGIN" for a
// period and ". BEGIN" for any other separator.
std::string shown(const scanned_token& token) {
  if (token.kind == token_kind::word || token.kind == token_kind::string)
    return std::string(token.kind == token_kind::word ? "W " : "S ") + std::to_string(token.begin) +
           '-' + std::to_string(token.end);
  return std::string(token.kind == token_kind::period ? "P " : ". ") + std::to_string(token.begin);
}

// The tokens of text up to byte end. A string token's literal is not read: the
// scanner goes on after its quote.
std::vector<std::string> tokens_of(const std::string& text, std::size_t end,
                                   bool decimal_comma = false) {
  token_scanner scanner;
  scanner.start(text, 0, end, decimal_comma);
  std::vector<std::string> out;
  for (scanned_token token; scanner.next(token);) out.push_back(shown(token));
  return out;
}

std::vector<std::string> tokens_of(const std::string& text, bool decimal_comma = false) {
  return tokens_of(text, text.size(), decimal_comma);
}

std::string word(std::size_t n) {
  return std::string(n, 'A');
}

std::string span(std::size_t begin, std::size_t end) {
  return std::to_string(begin) + '-' + std::to_string(end);
}

TEST(ReviewTokenScanner, WhatEndsAWordEndsItAtEveryLength) {
  for (std::size_t n = 1; n <= 20; ++n) {
    SCOPED_TRACE("a word of " + std::to_string(n) + " bytes");
    using list = std::vector<std::string>;
    // Periods that lead on to a word character belong to the word; others separate.
    EXPECT_EQ(tokens_of(word(n) + ".B"), list{"W " + span(0, n + 2)});
    EXPECT_EQ(tokens_of(word(n) + "..B C"),
              (list{"W " + span(0, n + 3), "W " + span(n + 4, n + 5)}));
    EXPECT_EQ(tokens_of(word(n) + ". B"),
              (list{"W " + span(0, n), "P " + std::to_string(n), "W " + span(n + 2, n + 3)}));
    EXPECT_EQ(tokens_of(word(n) + "."), (list{"W " + span(0, n), "P " + std::to_string(n)}));
    // A comma between digits joins them in decimal-comma mode only.
    const std::string digits = std::string(n, '9') + ",5";
    EXPECT_EQ(tokens_of(digits, true), list{"W " + span(0, n + 2)});
    EXPECT_EQ(tokens_of(digits), (list{"W " + span(0, n), "W " + span(n + 1, n + 2)}));
    EXPECT_EQ(tokens_of(digits + ",", true), list{"W " + span(0, n + 2)});
    // The end of the text ends the word, whatever bytes follow it.
    EXPECT_EQ(tokens_of(word(n) + "BBBBBBBBBBBB", n), list{"W " + span(0, n)});
    EXPECT_EQ(tokens_of(word(n) + ".BBBBBBBBBBB", n + 1),
              (list{"W " + span(0, n), "P " + std::to_string(n)}));
    // A quote after a word that is no prefix: a word, then a string.
    EXPECT_EQ(tokens_of(word(n) + "'"), (list{"W " + span(0, n), "S " + span(n, n)}));
  }
}

TEST(ReviewTokenScanner, SeparatorsAndBlanks) {
  using list = std::vector<std::string>;
  // A prefix before the quote begins the string.
  EXPECT_EQ(tokens_of("X'"), list{"S 0-1"});
  EXPECT_EQ(tokens_of("nx\""), list{"S 0-2"});
  EXPECT_EQ(tokens_of("1 \""), (list{"W 0-1", "S 2-2"}));
  EXPECT_EQ(tokens_of(" ,; A ( B ) == = : *"),
            (list{"W 4-5", ". 6", "W 8-9", ". 10", ". 12", ". 15", ". 17", ". 19"}));
  // Blanks at the end of the text, "," and ";" among them, part nothing.
  EXPECT_EQ(tokens_of("A ,;"), list{"W 0-1"});
  EXPECT_EQ(tokens_of("9,", true), list{"W 0-1"});
  EXPECT_EQ(tokens_of(" , ;"), list{});
  EXPECT_EQ(tokens_of("A  B", std::size_t{2}), list{"W 0-1"});
  EXPECT_EQ(tokens_of(";A", std::size_t{1}), list{});
  // A "*>" ends the text: the rest is a comment.
  token_scanner scanner;
  scanner.start("A *> B", 0, 6, false);
  scanned_token token;
  EXPECT_TRUE(scanner.next(token));
  EXPECT_FALSE(scanner.next(token));
  EXPECT_EQ(scanner.comment_begin(), 2u);
}

}  // namespace
}  // namespace litscan::review
