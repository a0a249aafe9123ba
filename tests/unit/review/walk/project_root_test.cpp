// The project's root, found from the working directory up in real folders: the
// nearest .litscan.toml or .git, a dangling link no marker, or the real path of
// the directory --root names.
#include "review/walk/project_root.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

// Runs each case from a folder below a fresh temporary one, whose real path is
// taken, since /tmp may itself be reached through a link.
class ReviewProjectRoot : public ::testing::Test {
 protected:
  ReviewProjectRoot() {
    saved_ = getcwd(nullptr, 0);
    char* real = realpath(dir_.path().c_str(), nullptr);
    top_ = real;
    free(real);
    for (const char* folder : {"/a", "/a/b", "/a/b/c"})
      EXPECT_EQ(mkdir((top_ + folder).c_str(), 0755), 0) << folder;
    EXPECT_EQ(chdir((top_ + "/a/b/c").c_str()), 0);
  }
  ~ReviewProjectRoot() override {
    EXPECT_EQ(chdir(saved_), 0);
    free(saved_);
  }

  // The root found without --root.
  std::string found_root() {
    path_base base;
    std::string message;
    EXPECT_TRUE(find_path_base(std::nullopt, base, message)) << message;
    EXPECT_EQ(base.working_directory, top_ + "/a/b/c");
    return base.root;
  }

  temp_dir dir_;
  std::string top_;

 private:
  char* saved_ = nullptr;
};

TEST_F(ReviewProjectRoot, TheNearestMarkerFromTheWorkingDirectoryUp) {
  // No marker up to "/" (none is expected above a fresh /tmp folder): the working
  // directory itself.
  EXPECT_EQ(found_root(), top_ + "/a/b/c");
  ASSERT_EQ(mkdir((top_ + "/a/.git").c_str(), 0755), 0);
  EXPECT_EQ(found_root(), top_ + "/a");
  dir_.write("a/b/.litscan.toml", "");
  EXPECT_EQ(found_root(), top_ + "/a/b");
  // A .git file, as in a worktree, is a marker as much as a folder.
  dir_.write("a/b/c/.git", "gitdir: elsewhere\n");
  EXPECT_EQ(found_root(), top_ + "/a/b/c");
}

TEST_F(ReviewProjectRoot, ADanglingLinkIsNoMarker) {
  ASSERT_EQ(mkdir((top_ + "/a/.git").c_str(), 0755), 0);
  ASSERT_EQ(symlink("nowhere", (top_ + "/a/b/.litscan.toml").c_str()), 0);
  EXPECT_EQ(found_root(), top_ + "/a");
}

TEST_F(ReviewProjectRoot, TheGivenRootIsTakenAsItsRealPath) {
  ASSERT_EQ(symlink(top_.c_str(), (top_ + "/a/b/c/up").c_str()), 0);
  const struct {
    std::string given;
    std::string root;  // empty after a usage error
    std::string message;
  } cases[] = {
      {"up", top_, ""},
      {"..", top_ + "/a/b", ""},
      {"./up/a/", top_ + "/a", ""},
      {"nowhere", "", "invalid --root 'nowhere' (No such file or directory)"},
      {"up/a/b/c/file", "", "invalid --root 'up/a/b/c/file' (Not a directory)"},
  };
  dir_.write("a/b/c/file", "");
  for (const auto& c : cases) {
    path_base base;
    std::string message;
    EXPECT_EQ(find_path_base(c.given, base, message), c.message.empty()) << c.given;
    EXPECT_EQ(message, c.message) << c.given;
    EXPECT_EQ(base.root, c.root) << c.given;
  }
}

}  // namespace
}  // namespace litscan::review
