// The file-name routine over a real folder: which entries it delivers (regular
// files, links to them; not hidden files, folders, links to folders, broken links or
// fifos), names cut to 31 characters, the bytes it leaves alone, and its statuses and
// return values.
#include "classic/enumerate/c_getfname.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::temp_dir;
namespace {

const std::string long_name = std::string(36, 'L') + ".CBL";  // 40 characters

// A folder of entries of every kind, each matching *.CBL.
class EnumerateFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"AA1.CBL", "AA2.CBL", "AB.CBL", "NODOT", ".HIDDEN.CBL"})
      dir.write(name, "X\n");
    dir.write(long_name, "X\n");
    mkdir(dir.file("SUB.CBL").c_str(), 0755);
    ASSERT_EQ(symlink("AA1.CBL", dir.file("LINK.CBL").c_str()), 0);
    ASSERT_EQ(symlink("MISSING.CBL", dir.file("BROKEN.CBL").c_str()), 0);
    ASSERT_EQ(symlink("SUB.CBL", dir.file("DIRLINK.CBL").c_str()), 0);
    ASSERT_EQ(mkfifo(dir.file("FIFO.CBL").c_str(), 0644), 0);
  }
  temp_dir dir;
};

// The routine's four fields, with guard bytes behind the found name and the status
// to show that nothing is written past them. The pattern has exactly 32 bytes on
// the heap, so that a read past it is caught.
struct search_fields {
  explicit search_fields(const std::string& pattern) : search_pattern(new char[32]) {
    std::memset(search_pattern.get(), ' ', 32);
    std::memcpy(search_pattern.get(), pattern.data(), std::min<std::size_t>(pattern.size(), 32));
    if (pattern.size() < 32) search_pattern[pattern.size()] = '\0';
    std::memset(found_name, '#', sizeof found_name);
    std::memset(status, '#', sizeof status);
  }
  int call() { return c_getfname(search_pattern.get(), search_mode, found_name, status); }
  std::string found() const { return found_name; }  // up to the NUL
  bool guards_intact() const {
    for (std::size_t i = 32; i < sizeof found_name; ++i)
      if (found_name[i] != '#') return false;
    return status[1] == '#';
  }

  std::unique_ptr<char[]> search_pattern;
  char search_mode[2] = {'0', '\0'};
  char found_name[40];
  char status[2];
};

// All names a search delivers, as a set (the directory's order is not sorted).
struct search_run {
  std::set<std::string> names;
  char first_status = ' ';
  int first_return = -1;
  char last_status = ' ';
  int last_return = -1;
};

search_run search_all(const std::string& pattern) {
  search_fields fields(pattern);
  search_run run;
  run.first_return = fields.call();
  run.first_status = fields.status[0];
  run.last_status = run.first_status;
  run.last_return = run.first_return;
  fields.search_mode[0] = '1';
  for (int calls = 0; run.last_status == '0' && calls < 100; ++calls) {
    run.names.insert(fields.found());
    run.last_return = fields.call();
    run.last_status = fields.status[0];
  }
  EXPECT_TRUE(fields.guards_intact()) << pattern;
  return run;
}

using names = std::set<std::string>;

TEST_F(EnumerateFolder, DeliversMatchingRegularFiles) {
  const std::string cut = long_name.substr(0, 31);
  const struct {
    std::string pattern;
    names expected;
  } cases[] = {
      {dir.file("*.CBL"), {"AA1.CBL", "AA2.CBL", "AB.CBL", "LINK.CBL", cut}},
      {dir.file("*.*"), {"AA1.CBL", "AA2.CBL", "AB.CBL", "LINK.CBL", "NODOT", cut}},
      {dir.file("AA*.*"), {"AA1.CBL", "AA2.CBL"}},
      {dir.file("aa?.cbl"), {"AA1.CBL", "AA2.CBL"}},
      {dir.file("AB.CBL"), {"AB.CBL"}},
      {dir.path() + "\\A*.*", {"AA1.CBL", "AA2.CBL", "AB.CBL"}},
  };
  for (const auto& c : cases) {
    const search_run run = search_all(c.pattern);
    EXPECT_EQ(run.names, c.expected) << c.pattern;
    EXPECT_EQ(run.first_status, '0') << c.pattern;
    EXPECT_EQ(run.first_return, 0);
    EXPECT_EQ(run.last_status, '1') << "the end of the list";
    EXPECT_EQ(run.last_return, 0);
  }
}

// The descriptors the process holds open.
std::size_t open_descriptors() {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST_F(EnumerateFolder, SearchStateIsReleasedAtTheEnd) {
  const std::size_t before = open_descriptors();
  EXPECT_EQ(search_all(dir.file("*.CBL")).last_status, '1');
  EXPECT_EQ(open_descriptors(), before) << "after status 1";
  EXPECT_EQ(search_all(dir.file("NONE*")).last_status, '9');
  EXPECT_EQ(open_descriptors(), before) << "after status 9";
}

TEST_F(EnumerateFolder, NewSearchThatFindsNothingGivesNine) {
  const std::string pattern_32 = dir.path() + "/" + std::string(32 - dir.path().size() - 1, 'A');
  ASSERT_EQ(pattern_32.size(), 32u);
  dir.write(pattern_32.substr(dir.path().size() + 1), "X\n");  // the cut pattern would match
  for (const std::string& pattern :
       {dir.file("NONE*.*"), dir.file(".H*"), dir.file("SUB.CBL"), dir.file("BROKEN.CBL"),
        dir.file("FIFO.CBL"), dir.file("NODIR/*.*"), std::string("C:*.*"), pattern_32}) {
    search_fields fields(pattern);
    std::memcpy(fields.found_name, "PREVIOUS", 9);
    EXPECT_EQ(fields.call(), 1) << pattern;
    EXPECT_EQ(fields.status[0], '9') << pattern;
    EXPECT_EQ(fields.found(), "PREVIOUS") << "found_name is left untouched";
    EXPECT_TRUE(fields.guards_intact());
  }
}

TEST_F(EnumerateFolder, LongNameIsCutTo31AndAShorterOneFollowsIt) {
  search_fields fields(dir.file("LLL*"));
  ASSERT_EQ(fields.call(), 0);
  EXPECT_EQ(fields.found(), long_name.substr(0, 31));
  EXPECT_TRUE(fields.guards_intact());

  // A new search delivers a shorter name over the longer one.
  std::memcpy(fields.search_pattern.get(), dir.file("AB.*").c_str(), dir.file("AB.*").size() + 1);
  ASSERT_EQ(fields.call(), 0);
  EXPECT_EQ(fields.found(), "AB.CBL");
  EXPECT_TRUE(fields.guards_intact());
}

TEST_F(EnumerateFolder, PatternWithoutDirectorySearchesTheCurrentOne) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  const search_run run = search_all("AA*.*");
  ASSERT_EQ(chdir(previous), 0);
  EXPECT_EQ(run.names, (names{"AA1.CBL", "AA2.CBL"}));
}

TEST(CGetfname, ContinuingWithoutASearchGivesOne) {
  // A search that ended released its state; continuing it reports the end again.
  temp_dir dir;
  dir.write("ONE.CBL", "X\n");
  search_fields fields(dir.file("*.CBL"));
  ASSERT_EQ(fields.call(), 0);
  fields.search_mode[0] = '1';
  EXPECT_EQ(fields.call(), 0);
  EXPECT_EQ(fields.status[0], '1');
  EXPECT_EQ(fields.found(), "ONE.CBL");
  EXPECT_EQ(fields.call(), 0);
  EXPECT_EQ(fields.status[0], '1');
}

}  // namespace
}  // namespace litscan::classic::testing
