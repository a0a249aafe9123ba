// The review run's write loop on real descriptors: a pipe takes every byte, a full
// device gives its errno back.
#include "review/sys/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace litscan::review {
namespace {

// Reads what the pipe holds, up to its end.
std::string drain(int descriptor) {
  std::string got;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(descriptor, buffer, sizeof buffer)) > 0) got.append(buffer, n);
  return got;
}

TEST(ReviewWriteAll, PipeTakesEveryByte) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string bytes(10000, 'x');
  EXPECT_TRUE(write_all(ends[1], bytes).ok());
  close(ends[1]);
  EXPECT_EQ(drain(ends[0]), bytes);
  close(ends[0]);
}

TEST(ReviewWriteAll, FullDeviceGivesItsErrno) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  const sys_result<> written = write_all(full, "abc");
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(written.error(), ENOSPC);
  close(full);
}

TEST(ReviewWriteAll, ClosedDescriptorGivesEbadf) {
  EXPECT_EQ(write_all(-1, "abc").error(), EBADF);
}

TEST(ReviewWriteAll, EmptyTextWritesNothing) {
  EXPECT_TRUE(write_all(-1, "").ok());
}

}  // namespace
}  // namespace litscan::review
