// The file loop's side of the enumeration over a real folder: every matching file
// once, then the end of the list; a group that matches nothing; a found name cut at
// its first space; and the number each call leaves as the run's return code.
#include "classic/driver/source_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/temp_dir.h"

namespace litscan::classic {
namespace {

using litscan::testing::temp_dir;

TEST(SourceNames, EveryMatchOnceThenTheEndOfTheList) {
  temp_dir dir;
  for (const char* name : {"AA1.CBL", "AA2.CBL", "AB.CBL"}) dir.write(name, "X\n");
  const std::string group = dir.file("AA*.CBL");
  source_names names;
  std::set<std::string> delivered;
  std::int32_t return_code = -1;
  while (names.next(group, return_code) == next_name::delivered) {
    EXPECT_EQ(return_code, 0);
    delivered.insert(std::string(names.name().up_to_space()));
    ASSERT_LE(delivered.size(), 2u) << "a name came twice, or a name that does not match";
  }
  EXPECT_EQ(delivered, (std::set<std::string>{"AA1.CBL", "AA2.CBL"}));
  EXPECT_EQ(return_code, 0) << "the end of the list leaves 0";
}

TEST(SourceNames, AGroupThatMatchesNothingLeavesOne) {
  temp_dir dir;
  dir.write("AB.CBL", "X\n");
  for (const std::string& group : {dir.file("ZZ*.CBL"), dir.file("NODIR/*.CBL")}) {
    source_names names;
    std::int32_t return_code = -1;
    EXPECT_EQ(names.next(group, return_code), next_name::none_found) << group;
    EXPECT_EQ(return_code, 1) << group;
  }
}

TEST(SourceNames, AFoundNameIsCutAtItsFirstSpace) {
  temp_dir dir;
  dir.write("AA B.CBL", "X\n");
  source_names names;
  std::int32_t return_code = -1;
  ASSERT_EQ(names.next(dir.file("AA*"), return_code), next_name::delivered);
  EXPECT_TRUE(names.name().holds("AA"));
  EXPECT_EQ(names.next(dir.file("AA*"), return_code), next_name::end_of_list);
}

}  // namespace
}  // namespace litscan::classic
