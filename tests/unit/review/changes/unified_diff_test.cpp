// The unified-diff reader: which lines of which new file a diff adds.
#include "review/changes/unified_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

// The added lines of path among lines 1 to 20, as the reader found them.
std::vector<std::uint32_t> added_of(const changed_lines& changes, const std::string& path) {
  std::vector<std::uint32_t> lines;
  const added_lines added = changes.of(path);
  for (std::uint32_t line = 1; line <= 20; ++line)
    if (added.any_between(line, line)) lines.push_back(line);
  return lines;
}

TEST(ReviewUnifiedDiff, FindsTheAddedLinesOfEachNewFile) {
  const path_base base{"/r", "/r"};
  const struct {
    std::string diff;
    std::string path;
    std::vector<std::uint32_t> added;
  } cases[] = {
      // A missing count is 1; hunks and sections of one path add up.
      {"+++ b/A\n@@ -1 +1 @@\n-x\n+y\n+++ b/A\n@@ -5,0 +7,2 @@\n+a\n+b\n", "A", {1, 7, 8}},
      // Context and deleted lines count on their sides only; "\" lines are passed over.
      {"+++ A\n@@ -1,3 +1,3 @@\n c\n-d\n+e\n\\ No newline at end of file\n c\n", "A", {2}},
      // The hunk ends after its counts: what follows is outside it.
      {"+++ A\n@@ -1,0 +1 @@\n+x\n+++ B\n@@ -0,0 +4 @@\n+y\n", "B", {4}},
      // Inside a hunk, "+++ " is an added line.
      {"+++ A\n@@ -0,0 +1,2 @@\n++++ B\n+z\n", "A", {1, 2}},
      // Lexical root paths: "./", doubled "/" and ".." are made away.
      {"+++ b/./src//x/../A.cbl\n@@ -0,0 +3 @@\n+q\n", "src/A.cbl", {3}},
      // A quoted name, escapes undone; a deleted file names none.
      {"+++ \"b/a\\tb\\\"c\\101\"\n@@ -0,0 +1 @@\n+q\n", "a\tb\"cA", {1}},
      {"+++ /dev/null\n@@ -1 +0,0 @@\n-q\n", "/dev/null", {}},
      // A name runs to the first TAB; CR before LF is dropped.
      {"+++ A B\t2026-01-01\r\n@@ -0,0 +2 @@\r\n+q\r\n", "A B", {2}},
      // A hunk header of another shape begins no hunk.
      {"+++ A\n@@ -x +1 @@\n+q\n", "A", {}},
  };
  for (const auto& c : cases) {
    changed_lines changes;
    EXPECT_EQ(read_unified_diff(c.diff, base, changes), diff_reading::read) << c.diff;
    EXPECT_EQ(added_of(changes, c.path), c.added) << c.diff;
  }
}

TEST(ReviewUnifiedDiff, TellsTextThatIsNoDiff) {
  const path_base base{"/r", "/r"};
  const struct {
    std::string text;
    diff_reading reading;
  } cases[] = {
      {"", diff_reading::read},
      {"hello\n", diff_reading::not_a_diff},
      {"--- a/A\n@@ -1 +1 @@\n", diff_reading::not_a_diff},
      {"diff --git a/A b/A\nBinary files a/A and b/A differ\n", diff_reading::read},
      {"+++ b/A\n", diff_reading::read},
  };
  for (const auto& c : cases) {
    changed_lines changes;
    EXPECT_EQ(read_unified_diff(c.text, base, changes), c.reading) << c.text;
  }
}

}  // namespace
}  // namespace litscan::review
