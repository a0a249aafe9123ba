// The review run's output buffer on real descriptors: bytes come out whole and in
// order across block boundaries, a failed write is kept with its errno and stops
// the output, and nothing is written until a flush or a full block.
#include "review/output/output_sink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::read_file;
using litscan::testing::temp_dir;

// A file opened for writing, closed at the end.
struct written_file {
  explicit written_file(const std::string& path)
      : path(path), descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
  ~written_file() { close(descriptor); }
  std::string path;
  int descriptor;
};

TEST(ReviewOutputSink, PiecesOfEverySizeComeOutWholeAndInOrder) {
  temp_dir dir;
  written_file file(dir.file("out"));
  std::string expected;
  {
    output_sink out(file.descriptor);
    // Small pieces, pieces that cross a block, and pieces bigger than a block.
    for (const std::size_t size : {1, 7, 4096, 100000, 300000, 1, 600000, 13}) {
      const std::string piece(size, static_cast<char>('a' + size % 26));
      expected += piece;
      EXPECT_EQ(out.write(piece), write_status::written);
    }
    EXPECT_EQ(out.flush(), write_status::written);
    EXPECT_EQ(out.error(), 0);
  }
  EXPECT_EQ(read_file(file.path), expected);
}

TEST(ReviewOutputSink, NothingGoesOutBeforeAFlushOrAFullBlock) {
  temp_dir dir;
  written_file file(dir.file("out"));
  output_sink out(file.descriptor);
  out.write("held");
  EXPECT_EQ(read_file(file.path), "");
  out.flush();
  EXPECT_EQ(read_file(file.path), "held");
}

TEST(ReviewOutputSink, FullDeviceFailsOnceAndWritesNothingMore) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full";
  output_sink out(full);
  EXPECT_EQ(out.write("abc"), write_status::written);  // still buffered
  EXPECT_EQ(out.flush(), write_status::failed);
  EXPECT_EQ(out.error(), ENOSPC);
  EXPECT_EQ(out.write(std::string(1 << 20, 'x')), write_status::failed);
  EXPECT_EQ(out.status(), write_status::failed);
  close(full);
}

TEST(ReviewOutputSink, ClosedReadingEndOfAPipeIsAFailure) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  // SIGPIPE ignored here, as the run ignores it when a write must fail instead.
  struct sigaction ignore {
  }, saved{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &saved);
  output_sink out(ends[1]);
  out.write("lost");
  EXPECT_EQ(out.flush(), write_status::failed);
  EXPECT_EQ(out.error(), EPIPE);
  sigaction(SIGPIPE, &saved, nullptr);
  close(ends[1]);
}

}  // namespace
}  // namespace litscan::review
