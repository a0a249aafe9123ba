// Opening the files of the run on real files of every type: a walked file is read
// only while it is the regular file the walk found, without ever blocking on a
// FIFO, and its descriptor blocks again once it is open; a named one is read
// whatever it is.
#include "review/sys/source_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;

class ReviewWalkedSource : public ::testing::Test {
 protected:
  ReviewWalkedSource() {
    dir_.write("file.cbl", "x\n");
    EXPECT_EQ(mkfifo(dir_.file("fifo.cbl").c_str(), 0644), 0);
    EXPECT_EQ(mkdir(dir_.file("dir.cbl").c_str(), 0755), 0);
    EXPECT_EQ(symlink("file.cbl", dir_.file("to-file.cbl").c_str()), 0);
    EXPECT_EQ(symlink("/dev/zero", dir_.file("to-zero.cbl").c_str()), 0);
    EXPECT_EQ(symlink("fifo.cbl", dir_.file("to-fifo.cbl").c_str()), 0);
  }

  // "regular" for a regular file kept open, "not regular", or the errno.
  std::string open_walked(const std::string& name, bool through_link) {
    const sys_result<walked_source> opened =
        open_walked_source(dir_.file(name).c_str(), through_link);
    if (!opened.ok()) return "errno " + std::to_string(opened.error());
    if (!opened.value().regular) return "not regular";
    const int flags = fcntl(opened.value().descriptor, F_GETFL);
    close_source(opened.value().descriptor);
    return (flags & O_NONBLOCK) != 0 ? "regular, not blocking" : "regular";
  }

  temp_dir dir_;
};

TEST_F(ReviewWalkedSource, OnlyARegularFileIsReadAndNothingBlocks) {
  const struct {
    const char* name;
    bool through_link;
    const char* result;
  } cases[] = {
      {"file.cbl", false, "regular"},
      {"fifo.cbl", false, "not regular"},
      {"dir.cbl", false, "not regular"},
      {"to-file.cbl", false, "not regular"},  // a link put at a walked file's name
      {"to-zero.cbl", false, "not regular"},
      {"to-file.cbl", true, "regular"},  // taken through the link with --follow
      {"to-zero.cbl", true, "not regular"},
      {"to-fifo.cbl", true, "not regular"},
      {"gone.cbl", false, "errno 2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(open_walked(c.name, c.through_link), c.result) << c.name << " " << c.through_link;
}

TEST_F(ReviewWalkedSource, ANamedFileIsReadWhateverItIs) {
  const sys_result<int> device = open_source("/dev/null");
  ASSERT_TRUE(device.ok());
  close_source(device.value());
  const sys_result<int> link = open_source(dir_.file("to-file.cbl").c_str());
  ASSERT_TRUE(link.ok());
  close_source(link.value());
}

}  // namespace
}  // namespace litscan::review
