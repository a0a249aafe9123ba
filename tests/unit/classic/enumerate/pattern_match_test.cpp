// Matching a directory entry's name against the last part of a file group: letter
// case aside, "*" any run, "?" one character, and ".*" at the end also matching
// names without a dot.
#include "classic/enumerate/pattern_match.h"

#include <gtest/gtest.h>

namespace litscan::classic::testing {
namespace {

TEST(PatternMatch, Names) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*.*", "PROG.CBL", true},
      {"*.*", "NODOT", true},
      {"*.*", "A.B.C", true},
      {"AA*.*", "AA01.CBL", true},
      {"AA*.*", "AA", true},
      {"AA*.*", "AAB", true},
      {"AA*.*", "AB01.CBL", false},
      {"AA*.*", "XAA.CBL", false},
      {"aa*.cbl", "AA01.CBL", true},
      {"AA*.CBL", "aa01.cbl", true},
      {"*.CBL", "X.CBL", true},
      {"*.CBL", "X.CBL.BAK", false},
      {"*.CBL", "XCBL", false},
      {"*.CBL", ".CBL", true},
      {"?B.CBL", "AB.CBL", true},
      {"?B.CBL", "B.CBL", false},
      {"?B.CBL", "AAB.CBL", false},
      {"A?", "A", false},
      {"PROG.CBL", "PROG.CBL", true},
      {"PROG.CBL", "PROG.CB", false},
      {"PROG.CBL", "PROG.CBLX", false},
      {"*", "ANYTHING", true},
      {"**", "ABC", true},
      {"A*B*C", "AXXBYYC", true},
      {"A*B*C", "AXXBYY", false},
      {"*AB", "AAB", true},
      {"*ABC", "ABABC", true},
      {"*.C?L", "P.CBL", true},
      {"X.*", "X", true},
      {"X.*", "XY", false},
      {"X?.*", "XY", true},
      {"X.CBL", "X", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(name_matches(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
}

}  // namespace
}  // namespace litscan::classic::testing
