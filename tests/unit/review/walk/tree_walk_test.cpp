// The review run's walk on real directories: which names it takes, how it shows
// them and in which order, and what a named path that cannot be reached becomes.
#include "review/walk/tree_walk.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "review/sys/source_file.h"
#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

// Runs from a fresh temporary directory, so that paths can be given as relative.
class ReviewTreeWalk : public ::testing::Test {
 protected:
  ReviewTreeWalk() {
    saved_ = getcwd(nullptr, 0);
    EXPECT_EQ(chdir(dir_.path().c_str()), 0);
  }
  ~ReviewTreeWalk() override {
    EXPECT_EQ(chdir(saved_), 0);
    free(saved_);
  }

  void file(const std::string& path) { dir_.write(path, "x\n"); }
  void directory(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0) << path; }
  void link(const std::string& target, const std::string& path) {
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
  }
  void make_links();
  walk_settings settings() const { return {&patterns, hidden, &base, follow}; }

  // The list for the named paths, one line per entry: its shown path, and for a
  // failure its state and errno.
  std::vector<std::string> walk(const std::vector<std::string>& named) {
    path_list list;
    for (const std::string& path : named) EXPECT_TRUE(add_named_path(path, settings(), list));
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const path_entry entry = list[i];
      std::string line(entry.shown);
      if (entry.state == path_state::not_found) line += " not-found " + std::to_string(entry.error);
      if (entry.state == path_state::unreadable)
        line += " unreadable " + std::to_string(entry.error);
      lines.push_back(line);
    }
    return lines;
  }

  // Root paths made from the folder, the root and the working directory both.
  std::vector<std::string> root_paths(const std::vector<std::string>& named) {
    path_list list;
    const walk_settings settings{&patterns, hidden, &base};
    for (const std::string& path : named) EXPECT_TRUE(add_named_path(path, settings, list));
    std::vector<std::string> roots;
    for (std::size_t i = 0; i < list.size(); ++i) roots.emplace_back(list[i].root);
    return roots;
  }

  file_patterns patterns;
  bool hidden = false;
  temp_dir dir_;
  path_base base{dir_.path(), dir_.path()};
  bool follow = false;

 private:
  char* saved_ = nullptr;
};

using lines = std::vector<std::string>;

TEST_F(ReviewTreeWalk, ByteOrderOfTheWholeShownPathNotDirectoryByDirectory) {
  directory("src");
  directory("src/a");
  directory("src/a-b");
  for (const char* name : {"src/a/z.cbl", "src/a-b/y.cbl", "src/a.cbl", "src/B.cbl", "src/_.cbl"})
    file(name);
  // "-" (2D) and "." (2E) sort before "/" (2F); capitals before "_" before lowercase.
  EXPECT_EQ(walk({"src"}),
            (lines{"src/B.cbl", "src/_.cbl", "src/a-b/y.cbl", "src/a.cbl", "src/a/z.cbl"}));
}

TEST_F(ReviewTreeWalk, ShownPathsFollowTheDirectoryAsGiven) {
  directory("src");
  file("src/a.cbl");
  file("top.cbl");
  EXPECT_EQ(walk({"src"}), lines{"src/a.cbl"});
  EXPECT_EQ(walk({"src/"}), lines{"src/a.cbl"});
  EXPECT_EQ(walk({"src//"}), lines{"src//a.cbl"});
  EXPECT_EQ(walk({"./src"}), lines{"./src/a.cbl"});
  EXPECT_EQ(walk({"."}), (lines{"src/a.cbl", "top.cbl"}));
  EXPECT_EQ(walk({"./"}), (lines{"./src/a.cbl", "./top.cbl"}));
  EXPECT_EQ(walk({"src/../src"}), lines{"src/../src/a.cbl"});
}

TEST_F(ReviewTreeWalk, NamedPathsInTheirOrderEachWalkSortedAndNothingMerged) {
  directory("d");
  file("d/b.cbl");
  file("d/a.cbl");
  file("z.cbl");
  EXPECT_EQ(walk({"z.cbl", "d", "z.cbl", "d/a.cbl"}),
            (lines{"z.cbl", "d/a.cbl", "d/b.cbl", "z.cbl", "d/a.cbl"}));
}

TEST_F(ReviewTreeWalk, DefaultIncludesIgnoreAsciiCaseOnly) {
  directory("d");
  for (const char* name : {"d/A.CBL", "d/b.Cob", "d/c.cobol", "d/d.CPY", "d/e.txt", "d/f.cbl~",
                           "d/g.cb", "d/cbl", "d/\xC3\xA9.cbl"})
    file(name);
  EXPECT_EQ(walk({"d"}), (lines{"d/A.CBL", "d/b.Cob", "d/c.cobol", "d/d.CPY", "d/\xC3\xA9.cbl"}));
}

TEST_F(ReviewTreeWalk, FirstIncludeReplacesTheDefaultsAndIncludesAddUp) {
  directory("d");
  for (const char* name : {"d/a.cbl", "d/b.txt", "d/C.TXT", "d/d.src", "d/e"}) file(name);
  patterns.add_include("*.txt");
  EXPECT_EQ(walk({"d"}), (lines{"d/C.TXT", "d/b.txt"}));
  patterns.add_include("?");
  EXPECT_EQ(walk({"d"}), (lines{"d/C.TXT", "d/b.txt", "d/e"}));
}

TEST_F(ReviewTreeWalk, IncludesMatchTheBaseNameOnly) {
  directory("d");
  directory("d/cbl");
  file("d/cbl/x.txt");
  file("d/cbl/y.cbl");
  patterns.add_include("cbl*");
  EXPECT_EQ(walk({"d"}), lines{});
}

TEST_F(ReviewTreeWalk, ExcludesMatchTheBaseNameOrTheRootPathAndStarStopsAtSlashes) {
  directory("d");
  directory("d/gen");
  directory("d/keep");
  directory("d/keep/gen");
  for (const char* name :
       {"d/gen/a.cbl", "d/keep/b.cbl", "d/keep/gen/c.cbl", "d/keep/OLD.cbl", "d/new.cbl"})
    file(name);
  patterns.add_exclude("old.cbl");  // a base name, any case
  EXPECT_EQ(walk({"d"}), (lines{"d/gen/a.cbl", "d/keep/b.cbl", "d/keep/gen/c.cbl", "d/new.cbl"}));
  patterns.add_exclude("d/keep/gen");  // a root path
  EXPECT_EQ(walk({"d"}), (lines{"d/gen/a.cbl", "d/keep/b.cbl", "d/new.cbl"}));
  patterns.add_exclude("d/b*");  // "*" stops at "/"
  EXPECT_EQ(walk({"d"}), (lines{"d/gen/a.cbl", "d/keep/b.cbl", "d/new.cbl"}));
  patterns.add_exclude("d/*/b*");
  EXPECT_EQ(walk({"d"}), (lines{"d/gen/a.cbl", "d/new.cbl"}));
  patterns.add_exclude("gen");  // a directory that matches is not entered
  EXPECT_EQ(walk({"d"}), lines{"d/new.cbl"});
}

TEST_F(ReviewTreeWalk, PathPatternsSeeTheRootPathHoweverTheDirectoryIsNamed) {
  directory("app");
  directory("app/cbl");
  file("app/cbl/A.cbl");
  file("app/B.cbl");
  patterns.add_exclude("app/cbl/");
  EXPECT_EQ(walk({"app"}), lines{"app/B.cbl"});
  EXPECT_EQ(walk({"./app/"}), lines{"./app/B.cbl"});
  EXPECT_EQ(walk({dir_.file("app")}), lines{dir_.file("app/B.cbl")});
  ASSERT_EQ(chdir("app"), 0);
  base.working_directory = dir_.file("app");
  EXPECT_EQ(walk({"."}), lines{"B.cbl"});
  // A named directory that matches is left out; its files named one by one are not.
  EXPECT_EQ(walk({"cbl", "cbl/A.cbl"}), lines{"cbl/A.cbl"});
}

TEST_F(ReviewTreeWalk, IncludePathPatternsSeeTheRootPathToo) {
  directory("app");
  directory("app/cbl");
  file("app/cbl/A.cbl");
  file("app/B.cbl");
  ASSERT_TRUE(patterns.add_include("cbl/*.cbl"));
  EXPECT_EQ(walk({"app"}), lines{});
  ASSERT_TRUE(patterns.add_include("**/cbl/*.cbl"));
  EXPECT_EQ(walk({"app"}), lines{"app/cbl/A.cbl"});
  EXPECT_FALSE(patterns.add_include("cbl/"));
}

TEST_F(ReviewTreeWalk, ExcludesApplyToNamedPathsButNotToDotDotOrDot) {
  directory(".hid");
  file(".hid/a.cbl");
  file(".hid/.b.cbl");
  directory(".hid/.sub");
  file(".hid/.sub/c.cbl");
  EXPECT_EQ(walk({".hid"}), lines{".hid/a.cbl"});  // dot names only below it
  hidden = true;
  EXPECT_EQ(walk({".hid"}), (lines{".hid/.b.cbl", ".hid/.sub/c.cbl", ".hid/a.cbl"}));
  patterns.add_exclude(".hid");
  // A file inside it, named, is no directory named .hid.
  EXPECT_EQ(walk({".hid", ".hid/a.cbl", "./.hid/", "."}), lines{".hid/a.cbl"});
  EXPECT_EQ(walk({".hid/.sub/.."}),
            (lines{".hid/.sub/../.b.cbl", ".hid/.sub/../.sub/c.cbl", ".hid/.sub/../a.cbl"}));
  patterns.add_exclude("*.cbl");
  EXPECT_EQ(walk({"nothere.cbl"}), lines{"nothere.cbl not-found " + std::to_string(ENOENT)});
}

TEST_F(ReviewTreeWalk, DotNamesLeftOutUnlessHidden) {
  directory("d");
  directory("d/.git");
  file("d/.git/x.cbl");
  file("d/.y.cbl");
  file("d/z.cbl");
  EXPECT_EQ(walk({"d"}), lines{"d/z.cbl"});
  hidden = true;
  EXPECT_EQ(walk({"d"}), (lines{"d/.git/x.cbl", "d/.y.cbl", "d/z.cbl"}));
}

// Links of every kind in a walked directory, and one outside it to walk through.
void ReviewTreeWalk::make_links() {
  directory("d");
  directory("d/sub");
  file("d/sub/s.cbl");
  directory("elsewhere");
  file("elsewhere/in.cbl");
  file("target.txt");
  link("../target.txt", "d/to-file.cbl");
  link("../elsewhere", "d/to-dir");
  link("missing", "d/dangling.cbl");
  link("loop.cbl", "d/loop.cbl");
  link(".", "d/self");
  link("..", "d/sub/up");
  link("/dev/null", "d/null.cbl");
}

TEST_F(ReviewTreeWalk, LinksInAWalkArePassedOverWhateverTheyLeadTo) {
  make_links();
  EXPECT_EQ(walk({"d"}), lines{"d/sub/s.cbl"});
  // Named, a link is followed: to a directory it is walked, to a file it is read.
  EXPECT_EQ(walk({"d/to-dir", "d/to-file.cbl"}), (lines{"d/to-dir/in.cbl", "d/to-file.cbl"}));
}

TEST_F(ReviewTreeWalk, FollowTakesLinksToFilesAndDirectoriesUnderTheLinksName) {
  make_links();
  follow = true;
  // The loops (d/self, d/sub/up), the dangling and self-looping links and the
  // link to a device are left out.
  EXPECT_EQ(walk({"d"}), (lines{"d/sub/s.cbl", "d/to-dir/in.cbl", "d/to-file.cbl"}));
  path_list list;
  ASSERT_TRUE(add_named_path("d", settings(), list));
  EXPECT_EQ(list[0].origin, file_origin::walked);
  EXPECT_EQ(list[1].origin, file_origin::walked);  // a plain file inside a linked directory
  EXPECT_EQ(list[2].origin, file_origin::walked_link);
}

TEST_F(ReviewTreeWalk, FollowedLinksMeetTheirNamesPatterns) {
  make_links();
  follow = true;
  patterns.add_exclude("to-dir");
  EXPECT_EQ(walk({"d"}), (lines{"d/sub/s.cbl", "d/to-file.cbl"}));
  patterns.add_include("*.txt");
  EXPECT_EQ(walk({"d"}), lines{});
}

TEST_F(ReviewTreeWalk, ADirectoryReachedTwiceThroughLinksIsWalkedTwice) {
  directory("d");
  directory("shared");
  file("shared/x.cbl");
  link("../shared", "d/one");
  link("../shared", "d/two");
  follow = true;
  EXPECT_EQ(walk({"d"}), (lines{"d/one/x.cbl", "d/two/x.cbl"}));
}

TEST_F(ReviewTreeWalk, ATreeDeepAndWideAtOnceNeverRunsOutOfDescriptors) {
  // 400 levels, each with three leaf folders beside the one that goes on, under a
  // limit of 300 descriptors: keeping every level's directory open for the folders
  // still to be read beside the chain would run out of them.
  std::string level = "t";
  directory(level);
  for (int i = 0; i < 400; ++i) {
    for (const char* leaf : {"/b", "/c", "/d"}) {
      directory(level + leaf);
      file(level + leaf + "/x.cbl");
    }
    level += "/a";
    directory(level);
  }
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit lowered = saved;
  lowered.rlim_cur = 300;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  const lines found = walk({"t"});
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
  EXPECT_EQ(found.size(), 1200u);
  for (const std::string& line : found) EXPECT_EQ(line.find(" unreadable"), std::string::npos);
}

TEST_F(ReviewTreeWalk, ATreeDeeperThanPathMaxIsWalkedWholeAndItsFilesOpen) {
  // 40 levels of 120-byte names: the deepest file's path is about 4,900 bytes.
  const std::string level(120, 'n');
  std::string below = "deep";
  directory(below);
  ASSERT_EQ(chdir(below.c_str()), 0);
  for (int i = 0; i < 40; ++i) {
    directory(level);
    ASSERT_EQ(chdir(level.c_str()), 0);
    below += '/' + level;
  }
  std::ofstream("bottom.cbl") << "x\n";  // here, where no path from the top reaches
  ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  below += "/bottom.cbl";
  ASSERT_GT(below.size(), static_cast<std::size_t>(PATH_MAX));
  EXPECT_EQ(walk({"deep"}), lines{below});
  const sys_result<walked_source> opened = open_walked_source(below.c_str(), false);
  ASSERT_TRUE(opened.ok()) << opened.error();
  EXPECT_TRUE(opened.value().regular);
  close_source(opened.value().descriptor);
}

TEST_F(ReviewTreeWalk, OtherFileTypesOnlyWhenNamed) {
  directory("d");
  ASSERT_EQ(mkfifo("d/pipe.cbl", 0644), 0);
  EXPECT_EQ(walk({"d"}), lines{});
  EXPECT_EQ(walk({"d/pipe.cbl", "/dev/null"}), (lines{"d/pipe.cbl", "/dev/null"}));
}

TEST_F(ReviewTreeWalk, NamedFilesAreTakenWhateverTheirName) {
  file("notes.txt");
  file("-");
  EXPECT_EQ(walk({"notes.txt", "-"}), (lines{"notes.txt", "-"}));
}

TEST_F(ReviewTreeWalk, NamedPathsThatCannotBeReached) {
  file("f.cbl");
  link("loop", "loop");
  const std::string missing = " not-found " + std::to_string(ENOENT);
  EXPECT_EQ(walk({"nothere", "f.cbl/x", "loop", ""}),
            (lines{"nothere" + missing, "f.cbl/x not-found " + std::to_string(ENOTDIR),
                   "loop unreadable " + std::to_string(ELOOP), missing}));
}

TEST_F(ReviewTreeWalk, InvalidUtf8NamesShownAsIso88591AndSortedAsShown) {
  directory("d");
  file("d/\xE9.cbl");      // shown as C3 A9
  file("d/\xC3\xA8.cbl");  // valid, U+00E8
  file("d/\xC3\xAA.cbl");  // valid, U+00EA
  EXPECT_EQ(walk({"d"}), (lines{"d/\xC3\xA8.cbl", "d/\xC3\xA9.cbl", "d/\xC3\xAA.cbl"}));
  path_list list;
  ASSERT_TRUE(add_named_path("d", settings(), list));
  EXPECT_EQ(list[1].opened, "d/\xE9.cbl");
  // The root path is shown the same way; patterns see the bytes as named.
  EXPECT_EQ(list[1].root, "d/\xC3\xA9.cbl");
  patterns.add_exclude("d/\xE9.cbl");
  EXPECT_EQ(walk({"d"}), (lines{"d/\xC3\xA8.cbl", "d/\xC3\xAA.cbl"}));
}

TEST_F(ReviewTreeWalk, RootPathsDoNotDependOnHowTheDirectoryIsSpelt) {
  directory("app");
  directory("app/cbl");
  file("app/cbl/A.cbl");
  file("app/B.cbl");
  const lines expected{"app/B.cbl", "app/cbl/A.cbl"};
  for (const std::string& spelling :
       {std::string("app"), std::string("./app"), std::string("app/"), std::string("app//"),
        dir_.file("app"), std::string("app/cbl/..")})
    EXPECT_EQ(root_paths({spelling}), expected) << spelling;
  // From inside app, "." walks the same files under the same root paths.
  ASSERT_EQ(chdir("app"), 0);
  base.working_directory = dir_.file("app");
  EXPECT_EQ(root_paths({"."}), expected);
  EXPECT_EQ(root_paths({"cbl/A.cbl", "nothere", "../outside.cbl"}),
            (lines{"app/cbl/A.cbl", "app/nothere", "outside.cbl"}));
}

TEST_F(ReviewTreeWalk, RootPathsOutsideTheRootKeepTheirDotDot) {
  directory("app");
  file("app/A.cbl");
  base.root = dir_.file("app");
  EXPECT_EQ(root_paths({"app", "."}), (lines{"A.cbl", "../app/A.cbl"}));
  base.root = dir_.file("other/deep");
  EXPECT_EQ(root_paths({"app"}), (lines{"../../app/A.cbl"}));
}

}  // namespace
}  // namespace litscan::review
