// Include and exclude patterns: name patterns against the base name, path patterns
// against the root path with "*" stopping at "/" and "**" standing for folders.
#include "review/walk/path_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace litscan::review {
namespace {

TEST(ReviewPathPattern, PathPatternsMatchTheWholeRootPath) {
  const struct {
    std::string pattern;
    std::string root_path;
    bool matches;
  } cases[] = {
      {"src/*.cbl", "src/A.cbl", true},
      {"src/*.cbl", "src/x/A.cbl", false},  // "*" stops at "/"
      {"src/?.cbl", "src/A.cbl", true},
      {"src/?A.cbl", "src//A.cbl", false},    // "?" is no "/"
      {"src/[/a]x", "src/ax", false},         // nor a bracket
      {"src/[a-c]*.cbl", "src/B.cbl", true},  // ASCII case ignored
      {"SRC/A.CBL", "src/a.cbl", true},
      {"src/\xC3\x89.cbl", "src/\xC3\xA9.cbl", false},  // other letters keep their case
      {"src/*.cbl", "../src/A.cbl", false},             // outside the root
      {"../src/*.cbl", "../src/A.cbl", true},
      {"src/*", "src", false},
      {"cbl/*.cbl", "app/cbl/A.cbl", false},  // the whole path, not a tail of it
      // "**/" at the start and "/**/" inside: zero or more whole folders.
      {"**/cpy/*.cpy", "cpy/A.cpy", true},
      {"**/cpy/*.cpy", "x/y/cpy/A.cpy", true},
      {"**/cpy/*.cpy", "xcpy/A.cpy", false},
      {"src/**/A.cbl", "src/A.cbl", true},
      {"src/**/A.cbl", "src/x/y/A.cbl", true},
      {"src/**/A.cbl", "srcx/A.cbl", false},
      {"src/**/**/A.cbl", "src/A.cbl", true},
      {"a/**/b/**/c", "a/x/b/y/z/c", true},
      {"a/**/b/**/c", "a/x/c/y/b", false},
      // "/**" at the end: everything below, not the folder itself.
      {"legacy/**", "legacy/A.cbl", true},
      {"legacy/**", "legacy/x/y/A.cbl", true},
      {"legacy/**", "legacy", false},
      {"legacy/**", "legacyx/A.cbl", false},
      // Any other "**" is "*".
      {"src/**.cbl", "src/A.cbl", true},
      {"src/**.cbl", "src/x/A.cbl", false},
      {"s**/A.cbl", "src/A.cbl", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(path_pattern_matches(c.pattern, c.root_path), c.matches)
        << c.pattern << " ~ " << c.root_path;
}

TEST(ReviewPathPattern, KindsAnchorsAndDirectoriesOnly) {
  const struct {
    std::string written;
    std::string base_name;
    std::string root_path;
    bool is_directory;
    bool matches;
  } cases[] = {
      // Name patterns: the base name, "*" crossing nothing since a name has no "/".
      {"*.cbl", "A.CBL", "src/x/A.CBL", false, true},
      {"x*", "A.cbl", "x/A.cbl", false, false},
      {"copy/", "copy", "src/copy", true, true},    // directories only...
      {"copy/", "copy", "src/copy", false, false},  // ...so a file of that name stays
      {"copy", "copy", "src/copy", false, true},
      // Path patterns: a leading "/" only anchors.
      {"/src/*.cbl", "A.cbl", "src/A.cbl", false, true},
      {"/src/*.cbl", "A.cbl", "x/src/A.cbl", false, false},
      {"/src/", "src", "src", true, true},  // "/src/": a path pattern, directories only
      {"/src/", "src", "src", false, false},
      {"src/old/", "old", "src/old", true, true},
      {"src/old/", "old", "src/old", false, false},
      {"src/old", "old", "x/src/old", true, false},
  };
  for (const auto& c : cases) {
    const path_pattern pattern(c.written);
    EXPECT_EQ(pattern.matches(c.base_name.c_str(), c.root_path, c.is_directory), c.matches)
        << c.written << " ~ " << c.root_path;
    EXPECT_EQ(pattern.written(), c.written);
  }
  EXPECT_FALSE(path_pattern("copy/").is_path_pattern());
  EXPECT_TRUE(path_pattern("/copy").is_path_pattern());
  EXPECT_TRUE(path_pattern("copy/").directories_only());
}

}  // namespace
}  // namespace litscan::review
