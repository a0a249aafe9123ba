// The -o FILE on a real file system: FILE is replaced only once the output is
// whole and on disk, what cannot be replaced is refused before any byte is
// written, and the temporary file never outlives the object.
#include "review/output/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::read_file;
using litscan::testing::temp_dir;

// The number of litscan temporary files in dir.
int temporary_files(const temp_dir& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    count += entry.path().filename().string().starts_with(".litscan-") ? 1 : 0;
  return count;
}

TEST(ReviewOutputFile, ReplacesFileOnlyOnceSyncedAndRenamed) {
  temp_dir dir;
  const std::string name = dir.write("out.json", "old");
  output_file file;
  std::string reason;
  ASSERT_TRUE(file.create(name, reason)) << reason;
  EXPECT_EQ(temporary_files(dir), 1);
  ASSERT_EQ(write(file.descriptor(), "new", 3), 3);
  EXPECT_EQ(read_file(name), "old");
  ASSERT_TRUE(file.sync(reason)) << reason;
  EXPECT_EQ(read_file(name), "old");
  ASSERT_TRUE(file.replace(reason)) << reason;
  EXPECT_EQ(read_file(name), "new");
  EXPECT_EQ(temporary_files(dir), 0);
}

TEST(ReviewOutputFile, AnUnfinishedOutputLeavesFileAndNoTemporaryFile) {
  temp_dir dir;
  const std::string name = dir.write("out.json", "old");
  {
    output_file file;
    std::string reason;
    ASSERT_TRUE(file.create(name, reason)) << reason;
    ASSERT_EQ(write(file.descriptor(), "half", 4), 4);
  }
  EXPECT_EQ(read_file(name), "old");
  EXPECT_EQ(temporary_files(dir), 0);
}

TEST(ReviewOutputFile, TheTemporaryFileIsKnownByItsIdentity) {
  temp_dir dir;
  output_file file;
  std::string reason;
  ASSERT_TRUE(file.create(dir.file("out.txt"), reason)) << reason;
  const std::string temporary = dir.file(file.identity().name);
  EXPECT_TRUE(file.identity().name.starts_with(".litscan-"));
  EXPECT_TRUE(is_same_file(temporary.c_str(), file.identity()));
  EXPECT_FALSE(is_same_file(dir.path().c_str(), file.identity()));
}

TEST(ReviewOutputFile, RefusesWhatAPlainFileMustNotReplace) {
  temp_dir dir;
  std::filesystem::create_directory(dir.file("folder"));
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {dir.file("folder"), "Is a directory"},
      {dir.file("fifo"), "not a regular file"},
      {dir.file("missing/out.txt"), "No such file or directory"},
      {"", "No such file or directory"},
  };
  for (const auto& c : cases) {
    output_file file;
    std::string reason;
    EXPECT_FALSE(file.create(c.name, reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
  EXPECT_EQ(temporary_files(dir), 0);
}

TEST(ReviewOutputFile, ASymbolicLinkAtFileIsReplacedNotFollowed) {
  temp_dir dir;
  const std::string target = dir.write("target.txt", "kept");
  const std::string name = dir.file("link.txt");
  ASSERT_EQ(symlink(target.c_str(), name.c_str()), 0);
  output_file file;
  std::string reason;
  ASSERT_TRUE(file.create(name, reason)) << reason;
  ASSERT_EQ(write(file.descriptor(), "new", 3), 3);
  ASSERT_TRUE(file.sync(reason) && file.replace(reason)) << reason;
  EXPECT_EQ(read_file(target), "kept");
  EXPECT_EQ(read_file(name), "new");
  EXPECT_FALSE(std::filesystem::is_symlink(name));
}

}  // namespace
}  // namespace litscan::review
