// Growing standard output's pipe: a pipe is grown to 1 MiB where the system allows
// it and never shrunk; anything else is left alone without a failure.
#include "review/sys/pipe_size.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

// The most a process may ask for, or 0 when the system does not say.
int pipe_max_size() {
  std::ifstream in("/proc/sys/fs/pipe-max-size");
  int size = 0;
  in >> size;
  return size;
}

TEST(ReviewPipeSize, APipeGrowsToOneMebibyte) {
  if (pipe_max_size() < grown_pipe_bytes) GTEST_SKIP() << "pipes may not grow to 1 MiB here";
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  grow_pipe(ends[1]);
  EXPECT_EQ(fcntl(ends[1], F_GETPIPE_SZ), grown_pipe_bytes);
  close(ends[0]);
  close(ends[1]);
}

TEST(ReviewPipeSize, ALargerPipeIsNotShrunk) {
  if (pipe_max_size() < 2 * grown_pipe_bytes) GTEST_SKIP() << "pipes may not grow to 2 MiB here";
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(fcntl(ends[1], F_SETPIPE_SZ, 2 * grown_pipe_bytes), 2 * grown_pipe_bytes);
  grow_pipe(ends[1]);
  EXPECT_EQ(fcntl(ends[1], F_GETPIPE_SZ), 2 * grown_pipe_bytes);
  close(ends[0]);
  close(ends[1]);
}

TEST(ReviewPipeSize, AFileAndAClosedDescriptorAreLeftAlone) {
  litscan::testing::temp_dir dir;
  const std::string path = dir.write("out.txt", "");
  const int file = open(path.c_str(), O_WRONLY);
  ASSERT_GE(file, 0);
  grow_pipe(file);
  EXPECT_EQ(fcntl(file, F_GETPIPE_SZ), -1);
  close(file);
  grow_pipe(-1);
}

}  // namespace
}  // namespace litscan::review
