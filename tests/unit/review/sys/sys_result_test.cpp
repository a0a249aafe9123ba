// The one result type of the review run's system calls, through the real calls that
// give it: a value on success, the errno on failure.
#include "review/sys/sys_result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "review/sys/block_read.h"
#include "review/sys/directory.h"
#include "review/sys/source_file.h"
#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

TEST(ReviewSysResult, HoldsAValueOrAnErrno) {
  const sys_result<int> value = 7;
  EXPECT_TRUE(value.ok());
  EXPECT_EQ(value.value(), 7);
  // A success reports error 0, so a caller can compare error() without asking ok() first.
  EXPECT_EQ(value.error(), 0);
  // Value and errno are both plain ints here, so the sys_error wrapper is what marks this one as a
  // failure.
  const sys_result<int> failed = sys_error{ENOENT};
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), ENOENT);
  // With no template argument there is no value to give, and a default-constructed result counts
  // as success.
  EXPECT_TRUE(sys_result<>().ok());
  EXPECT_EQ(sys_result<>(sys_error{EIO}).error(), EIO);
}

TEST(ReviewSysResult, MissingSourceGivesEnoent) {
  temp_dir dir;
  EXPECT_EQ(open_source(dir.file("absent").c_str()).error(), ENOENT);
  EXPECT_EQ(find_node_kind(dir.file("absent").c_str()).error(), ENOENT);
}

TEST(ReviewSysResult, SourceReadsInBlocksToItsEnd) {
  temp_dir dir;
  const std::string path = dir.write("a.cbl", "hello");
  const sys_result<int> opened = open_source(path.c_str());
  ASSERT_TRUE(opened.ok());
  // Smaller than the five bytes of the file, so the reads give 3, then the 2 left, then 0: the end
  // of the file is a successful read of nothing, not an error.
  char buffer[3];
  EXPECT_EQ(read_block(opened.value(), buffer, sizeof buffer).value(), 3u);
  EXPECT_EQ(read_block(opened.value(), buffer, sizeof buffer).value(), 2u);
  EXPECT_EQ(read_block(opened.value(), buffer, sizeof buffer).value(), 0u);
  close_source(opened.value());
}

TEST(ReviewSysResult, DirectoryReadAsAFileGivesEisdir) {
  temp_dir dir;
  const sys_result<int> opened = open_source(dir.path().c_str());
  // Opening a directory read-only succeeds on Linux; the failure comes only with the first read.
  ASSERT_TRUE(opened.ok());
  char buffer[8];
  EXPECT_EQ(read_block(opened.value(), buffer, sizeof buffer).error(), EISDIR);
  close_source(opened.value());
  EXPECT_EQ(find_node_kind(dir.path().c_str()).value(), node_kind::directory);
}

}  // namespace
}  // namespace litscan::review
