// Opening a path longer than PATH_MAX a part at a time, on a real tree that deep.
#include "review/sys/long_path.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

// Makes `levels` directories of `name` below top, each from the one above it, so
// that no whole path is ever needed, and deep.cbl and a link to it, link.cbl, at the
// bottom; returns the path of deep.cbl below top.
std::string make_deep_tree(const std::string& top, const std::string& name, int levels) {
  int directory = open(top.c_str(), O_RDONLY | O_DIRECTORY);
  std::string below;
  for (int i = 0; i < levels; ++i) {
    EXPECT_EQ(mkdirat(directory, name.c_str(), 0755), 0);
    const int next = openat(directory, name.c_str(), O_RDONLY | O_DIRECTORY);
    close(directory);
    directory = next;
    below += name + '/';
  }
  const int file = openat(directory, "deep.cbl", O_WRONLY | O_CREAT, 0644);
  EXPECT_EQ(write(file, "x\n", 2), 2);
  close(file);
  EXPECT_EQ(symlinkat("deep.cbl", directory, "link.cbl"), 0);
  close(directory);
  return below + "deep.cbl";
}

TEST(ReviewLongPath, APathOfAnyLengthOpens) {
  temp_dir dir;
  const std::string path = dir.path() + '/' + make_deep_tree(dir.path(), std::string(200, 'd'), 60);
  ASSERT_GT(path.size(), 2u * PATH_MAX);
  const int direct = open(path.c_str(), O_RDONLY);
  EXPECT_EQ(direct < 0 ? errno : 0, ENAMETOOLONG);
  const sys_result<int> opened = open_long_path(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_TRUE(opened.ok()) << opened.error();
  char bytes[4] = {};
  EXPECT_EQ(read(opened.value(), bytes, sizeof bytes), 2);
  EXPECT_EQ(std::string(bytes), "x\n");
  close(opened.value());
  // The flags apply to the last part: O_NOFOLLOW refuses a link there.
  const std::string link = path.substr(0, path.rfind('/') + 1) + "link.cbl";
  EXPECT_EQ(open_long_path(AT_FDCWD, link.c_str(), O_RDONLY | O_NOFOLLOW).error(), ELOOP);
  const sys_result<int> followed = open_long_path(AT_FDCWD, link.c_str(), O_RDONLY);
  ASSERT_TRUE(followed.ok()) << followed.error();
  close(followed.value());
}

TEST(ReviewLongPath, ShortPathsAndFailuresAsOpenGivesThem) {
  temp_dir dir;
  const std::string file = dir.write("a.cbl", "x");
  const sys_result<int> opened = open_long_path(AT_FDCWD, file.c_str(), O_RDONLY);
  ASSERT_TRUE(opened.ok());
  close(opened.value());
  EXPECT_EQ(open_long_path(AT_FDCWD, dir.file("absent").c_str(), O_RDONLY).error(), ENOENT);
  // One component longer than the system takes cannot be cut into parts.
  const std::string too_long = dir.path() + '/' + std::string(PATH_MAX, 'n');
  EXPECT_EQ(open_long_path(AT_FDCWD, too_long.c_str(), O_RDONLY).error(), ENAMETOOLONG);
  // A missing directory half way along a long path.
  const std::string missing = dir.path() + "/absent/" + std::string(PATH_MAX, 'n');
  EXPECT_EQ(open_long_path(AT_FDCWD, missing.c_str(), O_RDONLY).error(), ENOENT);
}

}  // namespace
}  // namespace litscan::review
