// The numeric pattern and its normal form, and the filter of --skip and --ignore.
#include "review/lex/finding_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "review/lex/numeric_literal.h"

namespace litscan::review {
namespace {

// Checks which words count as numbers, what normal form a number takes, and which findings
// finding_filter keeps. The filter tests build their findings by hand, so no lexer is involved and
// the written value and the content of a string are set apart from each other. Entries given to a
// filter add up over its calls, so the checks within one test depend on the order of the calls
// before them.
TEST(NumericLiteral, Pattern) {
  for (const char* word : {"0", "100", "+5", "-1", "1.5", ".25", "-.5", "1.5E+3", ".5e-2", "+1.0E3",
                           "0.0E0", "12.34e56"})
    EXPECT_TRUE(is_numeric_literal(word)) << word;
  // A point needs a digit after it, so "1." fails although ".25" passes. An exponent needs a
  // fraction before it and digits after it, which rules out "1E5" and "1.5E+".
  for (const char* word : {"", "+", "-", ".", "1.", "1E5", "1.E3", "1.5E", "1.5E+", "1.5E+3.",
                           "1.5.6", "100-INIT", "W100", "1-", "+-1", "1..5", "1,5", "E5", "1e"})
    EXPECT_FALSE(is_numeric_literal(word)) << word;
}

TEST(NumericLiteral, DecimalCommaTakesThePlaceOfThePoint) {
  for (const char* word : {"1,25", "-3,5", ",5", "+0,5", "1,5E+3", "1,5e3"})
    EXPECT_TRUE(is_numeric_literal(word, ',')) << word;
  // With the comma as decimal sign the point is no longer accepted, and one comma is the limit.
  for (const char* word : {"1.5", "1,2,3", "1,2.5", "1.2,5", "1,", "1,E3", "1,5E3,"})
    EXPECT_FALSE(is_numeric_literal(word, ',')) << word;
}

TEST(NumericLiteral, NormalForm) {
  // A plus sign, leading zeros and the fraction's trailing zeros go, a bare fraction gains a 0,
  // and zero loses its minus. "007,100" becomes "7.1". The exponent stays as written, so
  // "1.50E+03" keeps its "+03".
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"0", "0"},
      {"00", "0"},
      {"+1", "1"},
      {"1.0", "1"},
      {"-0", "0"},
      {"-0.00", "0"},
      {"-.0", "0"},
      {".25", "0.25"},
      {"007.100", "7.1"},
      {"-1.50", "-1.5"},
      {"100", "100"},
      {"100.00", "100"},
      {"1.50E+03", "1.5E+03"},
      {"+.5e-2", "0.5e-2"},
      {"-0.0E5", "0E5"},
      {"1,25", "1.25"},
      {"-0,0", "0"},
      {"007,100", "7.1"},
      {"1,50E+03", "1.5E+03"},
  };
  // No decimal sign is passed here, so a comma and a point are both taken and come out as a point.
  for (const auto& [literal, normal] : cases)
    EXPECT_EQ(normalise_number(literal), normal) << literal;
}

finding number(const char* value, literal_context context = literal_context::statement) {
  finding f;
  f.kind = literal_kind::number;
  f.context = context;
  f.value = value;
  return f;
}

// The content has to be given by the caller, because nothing here strips quotes or undoes doubled
// ones.
finding string(const char* value, const char* content,
               literal_context context = literal_context::statement) {
  finding f;
  f.kind = literal_kind::string;
  f.context = context;
  f.value = value;
  f.string_content = content;
  return f;
}

TEST(FindingFilter, SkipTakesSubscriptAndExecOnly) {
  finding_filter filter;
  // Names are matched by case, and an empty item at either end spoils the whole list.
  for (const char* bad : {"", "subscript,", ",exec", "statement", "Exec", "subscript,bad"})
    EXPECT_FALSE(filter.add_skip(bad)) << bad;
  // A bad list adds none of its items.
  EXPECT_TRUE(filter.keeps(number("1", literal_context::subscript)));
  EXPECT_TRUE(filter.add_skip("exec"));
  EXPECT_FALSE(filter.keeps(number("1", literal_context::exec)));
  EXPECT_TRUE(filter.keeps(number("1", literal_context::subscript)));
  // Naming exec a second time is no fault.
  EXPECT_TRUE(filter.add_skip("subscript,exec"));
  EXPECT_FALSE(filter.keeps(number("1", literal_context::subscript)));
  EXPECT_TRUE(filter.keeps(number("1", literal_context::statement)));
}

TEST(FindingFilter, IgnoreComparesNumbersByValueAndStringsByContent) {
  finding_filter filter;
  // The bare entry 1 stands for the number only, so the string '1' stays. Strings are compared by
  // case: Y does not cover 'y'.
  filter.add_ignore("0,1,Y,N");
  for (const char* value : {"0", "00", "+1", "1.0", "-0"})
    EXPECT_FALSE(filter.keeps(number(value))) << value;
  for (const char* value : {"-1", "10", "0.1"}) EXPECT_TRUE(filter.keeps(number(value))) << value;
  EXPECT_FALSE(filter.keeps(string("'Y'", "Y")));
  EXPECT_FALSE(filter.keeps(string("\"N\"", "N")));
  EXPECT_TRUE(filter.keeps(string("'1'", "1")));
  EXPECT_TRUE(filter.keeps(string("'y'", "y")));

  // An entry in quotes stands for a string, whichever quote the source uses. The number 1 is still
  // ignored from the first list.
  filter.add_ignore("\"1\"");
  EXPECT_FALSE(filter.keeps(string("'1'", "1")));
  EXPECT_TRUE(filter.keeps(number("2")));
}

TEST(FindingFilter, IgnoreTakesADecimalCommaForAPoint) {
  finding_filter filter;
  filter.add_ignore("1.25");
  EXPECT_FALSE(filter.keeps(number("1,25")));
  // The sign, the leading zero and the last zero fall away, which leaves 1.25.
  EXPECT_FALSE(filter.keeps(number("+01,250")));
  EXPECT_TRUE(filter.keeps(number("1")));
  EXPECT_TRUE(filter.keeps(number("25")));
  // A string keeps its comma: only numbers are normalised.
  EXPECT_TRUE(filter.keeps(string("'1,25'", "1,25")));
}

TEST(FindingFilter, IgnoreEntries) {
  finding_filter filter;
  // Four entries: a string whose doubled quote is undone, a number with an exponent, the text
  // X"41" and a fraction.
  filter.add_ignore("'it''s',1.50E+03,X\"41\",.25");
  EXPECT_FALSE(filter.keeps(string("'it''s'", "it's")));
  EXPECT_FALSE(filter.keeps(number("1.5E+03")));
  // Exponents are compared as text, so 1.5E3 stays although its value equals that of the entry
  // 1.50E+03.
  EXPECT_TRUE(filter.keeps(number("1.5E3")));
  EXPECT_FALSE(filter.keeps(number("0.250")));
  // An entry that is not in quotes is matched as written, against the content.
  EXPECT_FALSE(filter.keeps(string("'X\"41\"'", "X\"41\"")));
  // The content is 41 without its prefix and quotes, which is not the entry's text.
  EXPECT_TRUE(filter.keeps(string("X\"41\"", "41")));
  EXPECT_TRUE(filter.keeps(string("''", "")));

  filter.add_ignore(",Y");  // the empty item stands for the empty string
  EXPECT_FALSE(filter.keeps(string("''", "")));
  EXPECT_FALSE(filter.keeps(string("\"Y\"", "Y")));
}

}  // namespace
}  // namespace litscan::review
