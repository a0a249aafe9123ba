// The -o FILE on a real file system: FILE is replaced only once the output is
// whole and on disk, through its symbolic links; the temporary file is named after
// the file it replaces, never outlives the object, and the ones a killed run left
// are removed by the next run.
#include "review/output/output_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::read_file;
using litscan::testing::temp_dir;

// The names of the litscan temporary files in dir, sorted.
std::vector<std::string> temporary_files(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".litscan-") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended.
long ended_process() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(ReviewOutputFile, ReplacesFileOnlyOnceSyncedAndRenamed) {
  temp_dir dir;
  const std::string name = dir.write("out.json", "old");
  output_file file;
  std::string reason;
  ASSERT_TRUE(file.create(name, reason)) << reason;
  EXPECT_EQ(temporary_files(dir.path()),
            std::vector<std::string>{".out.json.litscan-" + std::to_string(getpid()) + ".tmp"});
  ASSERT_EQ(write(file.descriptor(), "new", 3), 3);
  EXPECT_EQ(read_file(name), "old");
  ASSERT_TRUE(file.sync(reason)) << reason;
  EXPECT_EQ(read_file(name), "old");
  ASSERT_TRUE(file.replace(reason)) << reason;
  EXPECT_EQ(read_file(name), "new");
  EXPECT_TRUE(temporary_files(dir.path()).empty());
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
  EXPECT_TRUE(temporary_files(dir.path()).empty());
}

TEST(ReviewOutputFile, TheTemporaryFileIsNamedAfterTheFileItReplaces) {
  EXPECT_EQ(temporary_name("out.txt", 42), ".out.txt.litscan-42.tmp");
  EXPECT_EQ(temporary_name("a/b/out.txt", 7), "a/b/.out.txt.litscan-7.tmp");
  EXPECT_EQ(temporary_name("/r/.x", 7), "/r/..x.litscan-7.tmp");
}

TEST(ReviewOutputFile, OnlyTheTemporaryFilesOfEndedRunsForThatFileAreRemoved) {
  temp_dir dir;
  const std::string ended = std::to_string(ended_process());
  const std::vector<std::string> kept = {
      ".out.txt.litscan-1.tmp",                // a live process's
      ".other.txt.litscan-" + ended + ".tmp",  // another file's
      ".out.txt.litscan-" + ended + "x.tmp",   // not a process id
      ".out.txt.litscan-0" + ended + ".tmp",
      "out.txt.litscan-" + ended + ".tmp",
  };
  for (const std::string& name : kept) dir.write(name, "");
  dir.write(".out.txt.litscan-" + ended + ".tmp", "left by a killed run");
  remove_stale_temporaries(dir.file("out.txt"));
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(temporary_files(dir.path()), expected);
  // A file whose name is the run's own id is one a killed run left: no live
  // process shares it.
  const std::string own = dir.write(".out.txt.litscan-" + std::to_string(getpid()) + ".tmp", "x");
  output_file file;
  std::string reason;
  ASSERT_TRUE(file.create(dir.file("out.txt"), reason)) << reason;
  EXPECT_EQ(read_file(own), "");
}

TEST(ReviewOutputFile, TheReplacedPathIsTheEndOfFilesSymbolicLinks) {
  temp_dir dir;
  std::filesystem::create_directory(dir.file("sub"));
  dir.write("sub/target.txt", "kept");
  std::filesystem::create_symlink("sub/target.txt", dir.file("link.txt"));
  std::filesystem::create_symlink("target.txt", dir.file("sub/near.txt"));
  std::filesystem::create_symlink("sub/near.txt", dir.file("chain.txt"));
  std::filesystem::create_symlink(dir.file("sub/new.txt"), dir.file("dangling.txt"));
  std::filesystem::create_symlink("loop.txt", dir.file("loop.txt"));
  const struct {
    std::string name;
    std::string path;
    int error;
  } cases[] = {
      {dir.file("sub/target.txt"), dir.file("sub/target.txt"), 0},
      {dir.file("missing.txt"), dir.file("missing.txt"), 0},
      {dir.file("link.txt"), dir.file("sub/target.txt"), 0},
      {dir.file("chain.txt"), dir.file("sub/target.txt"), 0},
      {dir.file("dangling.txt"), dir.file("sub/new.txt"), 0},
      {dir.file("loop.txt"), "", ELOOP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const sys_result<std::string> path = replaced_path(c.name);
    EXPECT_EQ(path.error(), c.error);
    if (path.ok()) {
      EXPECT_EQ(std::filesystem::weakly_canonical(path.value()), c.path);
    }
  }
}

TEST(ReviewOutputFile, ASymbolicLinkAtFileKeepsTheLinkAndReplacesItsTarget) {
  temp_dir dir;
  const std::string target = dir.write("target.txt", "old");
  const std::string name = dir.file("link.txt");
  ASSERT_EQ(symlink("target.txt", name.c_str()), 0);
  const sys_result<std::string> path = replaced_path(name);
  ASSERT_TRUE(path.ok());
  output_file file;
  std::string reason;
  ASSERT_TRUE(file.create(path.value(), reason)) << reason;
  ASSERT_EQ(write(file.descriptor(), "new", 3), 3);
  ASSERT_TRUE(file.sync(reason) && file.replace(reason)) << reason;
  EXPECT_TRUE(std::filesystem::is_symlink(name));
  EXPECT_EQ(read_file(target), "new");
}

}  // namespace
}  // namespace litscan::review
