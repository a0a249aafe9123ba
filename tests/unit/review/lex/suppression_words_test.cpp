// The words of a suppression in the text of one comment: what counts, its kind and
// its reason, and what does not count.
#include "review/lex/suppression_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

// "ignore REASON", "next-line REASON", or "none".
std::string read_words(std::string_view comment) {
  const std::optional<suppression_words> words = find_suppression_words(comment);
  if (!words) return "none";
  return std::string(words->next_line ? "next-line" : "ignore") + " [" +
         std::string(words->reason) + "]";
}

struct words_case {
  const char* comment;
  const char* read;
};

TEST(SuppressionWords, BothWordsCaseBlanksAndTheReason) {
  const std::vector<words_case> cases = {
      {"litscan: ignore", "ignore []"},
      {"litscan: ignore-next-line", "next-line []"},
      {"LITSCAN:Ignore", "ignore []"},
      {"LitScan: IGNORE-Next-LINE", "next-line []"},
      {"litscan:ignore", "ignore []"},
      {"litscan:\t  \tignore", "ignore []"},
      {"litscan: ignore -- the rate is fixed by law", "ignore [-- the rate is fixed by law]"},
      {"litscan: ignore-next-line \t why\t ", "next-line [why]"},
      {"litscan: ignore\tr", "ignore [r]"},
      {"see below litscan: ignore r", "ignore [r]"},
      {"note:\tlitscan: ignore", "ignore []"},
  };
  for (const words_case& c : cases) EXPECT_EQ(read_words(c.comment), c.read) << c.comment;
}

TEST(SuppressionWords, WordsThatAreNotASuppression) {
  for (const char* comment :
       {"", "litscan", "litscan:", "litscan: ", "litscan: ignored", "litscan: ignore.",
        "litscan: ignore-next", "litscan: ignore-next-lines", "litscan: ignore-nextline",
        "litscan: ignore,x", "xlitscan: ignore", "(litscan: ignore)", "litscan : ignore",
        "litscan - ignore", "lit scan: ignore", "litscan: skip", "litscan;ignore",
        "ignore: litscan"})
    EXPECT_EQ(read_words(comment), "none") << comment;
}

TEST(SuppressionWords, OnlyTheFirstSuppressionOfACommentCounts) {
  EXPECT_EQ(read_words("litscan: ignore a litscan: ignore-next-line b"),
            "ignore [a litscan: ignore-next-line b]");
  // Words that are no suppression do not hide one after them.
  EXPECT_EQ(read_words("litscan: ignored, litscan: ignore-next-line b"), "next-line [b]");
  EXPECT_EQ(read_words("xlitscan: ignore litscan: ignore"), "ignore []");
}

}  // namespace
}  // namespace litscan::review
